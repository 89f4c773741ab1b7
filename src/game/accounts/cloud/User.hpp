#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// An account's record at the user service.
struct User {
    std::string uid;
    std::string name;
    std::string email;
    std::string deviceId;
    /// The cloud save's payload; empty when nothing was uploaded.
    std::string raw;
    std::string avatar;
    std::string exported;

    DESCRIBED(User);
};

} // namespace trovelle
