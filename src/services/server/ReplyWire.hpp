#pragma once

#include <string>

#include "services/server/Route.hpp"

namespace services {

/// The answer {"errors": [{"message": ...}]} with this status.
ServerReply Refuse(int status, const std::string& message);

/// A reply as it goes out on its connection, head and body. Made in the room it needs: a head and a body
/// added together would take twice the body's room.
std::string WireOf(const ServerReply& reply);

} // namespace services
