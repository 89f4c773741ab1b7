#pragma once

#include "apps/driver/Simulation.hpp"
#include "engine/scene/Node.hpp"
#include "game/presentation/camera/CameraView.hpp"

// How the driver moves the view in the player's stead.
namespace driver {

/// Brings the view onto the point over so many seconds, as the player's own pan would: the game then leaves
/// what stands in it for the player to bring into sight, as it does after a pan.
void PanTo(engine::Vec2 target, float seconds);

/// Lets frames pass until nothing moves the view any more: no focus, zoom or glide, and no pull of a place
/// such as the home's room, which draws a resting view onto itself for a second after the rest have ended.
/// What the player is left with is the view where it stops, not one on the way there.
void AwaitRest(Simulation& game);

/// The view as it is now, and whether it is the player's own, for a survey that looks elsewhere to put back.
trovelle::CameraView ViewNow();

/// Puts the view back where it was noted, at once and as it was chosen: one the player had panned stays
/// theirs, and one the game had chosen stays the game's.
void PutBack(Simulation& game, const trovelle::CameraView& view);

} // namespace driver
