#pragma once

#include "engine/scene/Callback.hpp"

/// Lets what lies over the game, such as a dialog or an open list, take the back key. The latest claim gets
/// the press, and Input::BackPressed does not report it. A claim ends with its owner.
namespace engine::BackKey {

void Claim(Callback<> onPressed);
void Release(const Callback<>& onPressed);

} // namespace engine::BackKey
