#pragma once

#include "engine/scene/Scenes.hpp"
#include "game/Common.hpp"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

/// What the splashes have in common.
namespace trovelle::SplashSteps {

/// How often a splash looks whether a consent screen has been answered.
inline constexpr double pollSeconds = 0.3;
inline constexpr double beforeAgeGateSeconds = 1;

/// "EU" or "WW".
std::string UserType();
bool NeedsNotice();
bool NeedsAge();

/// Reads a scene that joins the loaded ones once its activation is allowed.
std::shared_ptr<engine::SceneLoad> LoadHeld(int buildIndex);
/// Allows the activation, and shows the progress until it is done.
Task<> Activate(std::shared_ptr<engine::SceneLoad> load, Ref<engine::Image> progressBar);
Task<> FadeOut(Ref<engine::CanvasGroup> picture);

} // namespace trovelle::SplashSteps
