#pragma once

#include <functional>
#include <map>

#include "services/server/Connection.hpp"

namespace services {

/// The room that the large requests being read or answered, and the large replies being sent, share: each
/// may hold a little of its own, and beyond that they take from one budget, so that slow senders of large
/// bodies, and slow readers of large replies such as a saved game, hold no more than it all together.
class SharedRoom {
public:
    // Each request or reply may hold this much; longer ones share the budget.
    static constexpr size_t smallRequestBytes = 64 << 10;
    static constexpr size_t sharedBodyBytes = 64 << 20;

    /// Ends a connection that holds more than one that needs the room: a request still being read is
    /// refused, a reply being sent is cut off.
    using MakeWay = std::function<void(Connection&)>;

    SharedRoom(std::map<uint64_t, Connection>& connections, MakeWay makeWayInBudget)
        : connections(connections), makeWayInBudget(std::move(makeWayInBudget)) {}

    /// Whether the budget that requests share takes what this one now holds. When it is full, whoever holds
    /// more than this one makes way, the largest first, so that a stranger's large bodies sent almost whole,
    /// or large replies read slowly, never keep out a smaller request such as the player's cloud save.
    bool Hold(Connection& connection, size_t heldBytes);

    /// What the bodies read whole, waiting for their turn or being answered, hold of the shared room.
    size_t AnsweredBytes() const;

    /// A large body that would not find room while bodies being answered hold it waits unread: they give it
    /// back within moments, and no one can take it from them, so the player's cloud save beside strangers'
    /// whole bodies would otherwise be turned away. One that can take room from a larger one still being read
    /// or sent reads on, and that one makes way.
    bool WaitsForRoom(Connection& connection, size_t answered);

    /// The allocator keeps the room of large bodies once they are freed, for the next ones: some 300 MB after
    /// strangers' bodies had come and gone, in the game's own memory. It is given back to the system, at most
    /// once a second, after large ones were let go.
    void GiveBackFreedRoom();

private:
    /// Of those whose share can be taken back, the one that holds most, if it holds more than this one.
    Connection* LargestHolderBeyond(const Connection& connection);

    std::map<uint64_t, Connection>& connections;
    const MakeWay makeWayInBudget;
    size_t sharedBytes = 0;
    size_t freedBytes = 0;
    Moment nextTrim;
};

} // namespace services
