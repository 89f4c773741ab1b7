#pragma once

#include "game/Common.hpp"

/// The fade behind which scenes and activities change.
namespace trovelle::SceneFade {

/// A later cover replaces this one, whose action then never runs.
void Cover(float seconds, Callback<> onCovered);
void Reveal();

} // namespace trovelle::SceneFade
