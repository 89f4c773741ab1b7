#include "game/presentation/world/MarkerManager.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {

DESCRIBE(MarkerInWorldTarget, Component) {
    type.Field("name", &MarkerInWorldTarget::name);
    type.Field("spriteHUD", &MarkerInWorldTarget::spriteHUD);
}

DESCRIBE(MarkerTargetUI, Component) {
    type.Field("nameMarker", &MarkerTargetUI::nameMarker).Required();
    type.Field("imagePrefab", &MarkerTargetUI::imagePrefab).Required();
    type.Field("backImagePrefab", &MarkerTargetUI::backImagePrefab).Required();
    type.Field("posMarkerX", &MarkerTargetUI::posMarkerX);
    type.Field("posMarkerY", &MarkerTargetUI::posMarkerY);
}

DESCRIBE(MarkerManager, Component) {
    type.Field("markerPrefab", &MarkerManager::markerPrefab).Required();
    type.Field("markerRoot", &MarkerManager::markerRoot).Required();
}

void MarkerInWorldTarget::Start() {
    MarkerManager::Instance()->AddMarker(this, name, spriteHUD);
}

void MarkerTargetUI::Bind(Ref<MarkerInWorldTarget> target, std::string text, Ref<engine::Picture> picture) {
    linkedTarget = target;
    MarkerText = std::move(text);
    nameMarker->SetText(MarkerText);
    imagePrefab->SetPicture(picture);
}

void MarkerTargetUI::Update() {
    if (!linkedTarget) {
        GetNode().Destroy();
        return;
    }
    const auto camera = engine::Camera::Main();
    const Vec3 target = linkedTarget->GetNode().Position();
    nameMarker->SetText(fmt::format("{}\n({}m)", MarkerText,
                                    std::floor(glm::distance(target, camera->GetNode().Position()))));
    nameMarker->SetActive(false);

    const Vec2 point = camera->WorldToViewport(target);
    const bool isOnScreen = engine::Bounds{Vec2(0), Vec2(1)}.Contains(point);
    imagePrefab->SetActive(!isOnScreen);
    backImagePrefab->SetActive(!isOnScreen);
    if (isOnScreen) {
        OnScreenRepositionMarker(point);
    } else {
        OffScreenRepositionMarker(point);
    }
}

void MarkerTargetUI::OnScreenRepositionMarker(Vec2 viewportPoint) {
    engine::Rect::Of(GetNode()).SetAt((viewportPoint - 0.5f) * HudSize());
}

// Each axis of the target's direction is mapped onto the screen and held to its edges. Through the town's
// flat camera the direction's share of the half view is the viewport point itself, so this is that point
// clamped: off the screen, at least one axis lies on an edge already, and beyond a corner the marker sits in
// the corner.
void MarkerTargetUI::OffScreenRepositionMarker(Vec2 viewportPoint) {
    engine::Rect::Of(GetNode()).SetAt((glm::clamp(viewportPoint, 0.0f, 1.0f) - Vec2(posMarkerX, posMarkerY)) *
                                      HudSize());
}

Vec2 MarkerTargetUI::HudSize() const {
    return engine::Rect::Of(*GetNode().Parent()).Size();
}

Ref<MarkerManager> MarkerManager::Instance() {
    return OneInScene<MarkerManager>();
}

void MarkerManager::Awake() {
    if (Instance() != this) {
        GetNode().Destroy();
    }
}

void MarkerManager::AddMarker(Ref<MarkerInWorldTarget> target, const std::string& text,
                              Ref<engine::Picture> picture) {
    engine::Instantiate(markerPrefab, markerRoot)->Bind(target, text, picture);
}

} // namespace trovelle
