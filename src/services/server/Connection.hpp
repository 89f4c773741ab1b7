#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "services/server/RequestReader.hpp"
#include "services/server/Route.hpp"

namespace services {

using Moment = std::chrono::steady_clock::time_point;

/// The clock of the server's deadlines, which no change of the device's time moves.
inline Moment Now() {
    return std::chrono::steady_clock::now();
}

/// One client's connection, from the first byte of its request to the last of its reply.
struct Connection {
    enum class Stage { Reading, Answering, Replying, Draining, Finished };

    /// What one read from a socket takes at most.
    static constexpr size_t receivedAtOnce = 64 << 10;

    Connection(uint64_t number, int socket, Moment deadline)
        : number(number), socket(socket), deadline(deadline) {}
    Connection(const Connection&) = delete;
    ~Connection() { close(socket); }

    uint64_t number;
    int socket;
    Moment deadline;
    Stage stage = Stage::Reading;
    RequestReader reader{Route::LargestBodyOf};
    std::string reply;
    size_t sent = 0;
    size_t drained = 0;
    /// Its part of the shared budget.
    size_t sharedBytes = 0;
};

// Moving an empty reader into a full one would keep the full one's room: a short text is copied into a long
// one's buffer. A refused stranger's 16 MB would stay held for as long as its connection did, so the old
// reader is given up whole.
inline void Renew(RequestReader& reader) {
    RequestReader fresh;
    std::swap(reader, fresh);
}

} // namespace services
