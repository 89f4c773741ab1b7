#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// Flags for who may use a room, an item or an activity spot.
NAMED_ENUM(AceptableMask, None = 0, Public = 1, Owner = 2, Friend = 4, Player = 8);

} // namespace trovelle
