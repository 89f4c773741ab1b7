#pragma once

#include <string>

namespace engine {

/// The milliseconds since 1 January 1900, UTC, by an SNTP server (RFC 4330). Waits a second for the answer,
/// and throws `std::runtime_error` when there is none.
double AskTimeServer(const std::string& host, int port = 123);

} // namespace engine
