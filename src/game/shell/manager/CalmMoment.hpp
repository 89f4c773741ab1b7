#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Waits until a screen that nobody asked for would interrupt nothing: no zone loading, no talk, no screen.
Task<> CalmMoment();

} // namespace trovelle
