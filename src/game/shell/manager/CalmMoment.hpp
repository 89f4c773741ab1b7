#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Waits until a screen that nobody asked for would interrupt nothing: no zone loading, no talk, no screen,
/// and nothing the game is leading the player through, such as a hint that waits for a tap.
Task<> CalmMoment();

} // namespace trovelle
