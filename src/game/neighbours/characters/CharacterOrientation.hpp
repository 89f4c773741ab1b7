#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// The way that a character faces.
NAMED_ENUM(CharacterOrientation, FrontRight = 10, BackRight = 20, FrontLeft = 30, BackLeft = 40);

} // namespace trovelle
