/*
 * Keeps a running total of what connections hold beyond a small allowance, and ends larger holders
 * when it passes the budget. Each connection carries its counted share, which Hold swaps for the
 * new one. WaitsForRoom pauses a read where Hold would find nobody to end.
 */
#include "services/server/SharedRoom.hpp"

#include <malloc.h>

namespace services {

bool SharedRoom::Hold(Connection& connection, size_t heldBytes) {
    // Only the part above 64 KiB counts: 100 KiB held adds 36 KiB.
    const size_t shared = heldBytes > smallRequestBytes ? heldBytes - smallRequestBytes : 0;
    freedBytes += connection.sharedBytes > shared ? connection.sharedBytes - shared : 0;
    sharedBytes = sharedBytes - connection.sharedBytes + shared;
    connection.sharedBytes = shared;
    while (sharedBytes > sharedBodyBytes) {
        Connection* larger = LargestHolderBeyond(connection);
        if (!larger) {
            // The new share stays counted until a later call with fewer bytes.
            return false;
        }
        // Only Hold lowers the total, so the callback must lead to a nested call with fewer bytes
        // for this holder.
        makeWayInBudget(*larger);
    }
    return true;
}

size_t SharedRoom::AnsweredBytes() const {
    size_t held = 0;
    for (const auto& [number, connection] : connections) {
        held += connection.stage == Connection::Stage::Answering ? connection.sharedBytes : 0;
    }
    return held;
}

bool SharedRoom::WaitsForRoom(Connection& connection, size_t answered) {
    const bool large = connection.reader.HeldBytes() + Connection::receivedAtOnce > smallRequestBytes;
    const bool full = sharedBytes + Connection::receivedAtOnce > sharedBodyBytes;
    return connection.stage == Connection::Stage::Reading && large && full && answered > 0 &&
           !LargestHolderBeyond(connection);
}

void SharedRoom::GiveBackFreedRoom() {
    // Shares must have shrunk by 4 MiB in sum before a trim.
    if (freedBytes < sharedBodyBytes / 16 || Now() < nextTrim) {
        return;
    }
    malloc_trim(0);
    freedBytes = 0;
    nextTrim = Now() + std::chrono::seconds(1);
}

Connection* SharedRoom::LargestHolderBeyond(const Connection& connection) {
    Connection* largest = nullptr;
    for (auto& [number, other] : connections) {
        const bool takenBack =
            other.stage == Connection::Stage::Reading || other.stage == Connection::Stage::Replying;
        // The comparison is strict, so holders of equal shares never end each other.
        const size_t most = largest ? largest->sharedBytes : connection.sharedBytes;
        if (&other != &connection && takenBack && other.sharedBytes > most) {
            largest = &other;
        }
    }
    return largest;
}

} // namespace services
