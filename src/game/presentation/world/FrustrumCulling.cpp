/*
 * Each LateUpdate compares the drawable's bounds with what the cameras see and hands only a change
 * to ToggleVisible, which switches the listed nodes and shapes. Until WaitForGame has finished
 * waiting, ToggleVisible just stores the answer. StarDisable and StarEnable switch the nodes alone
 * and leave the stored answer as it is.
 */
#include "game/presentation/world/FrustrumCulling.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/PolygonRenderer.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(FrustrumCulling, Component) {
    type.Field("disableElements", &FrustrumCulling::disableElements);
    type.Field("shapes", &FrustrumCulling::shapes);
    type.Field("startDisable", &FrustrumCulling::startDisable);
    type.Method("ToggleVisible", &FrustrumCulling::ToggleVisible);
    type.Method("StarDisable", &FrustrumCulling::StarDisable);
    type.Method("StarEnable", &FrustrumCulling::StarEnable);
}

void FrustrumCulling::Start() {
    if (startDisable) {
        StarDisable();
    }
    StartRoutine(WaitForGame());
}

Task<> FrustrumCulling::WaitForGame() {
    co_await engine::Until([] { return *MirelGameManager::ReadyInitialized; });
    co_await engine::EndOfFrame();
    isInit = true;
    // LateUpdate reports changes only, so what was seen during the wait has to be applied here; if
    // no camera saw the drawable, everything listed goes off, since isVisible starts false.
    ToggleVisible(isVisible);
}

void FrustrumCulling::LateUpdate() {
    const engine::Bounds area = GetComponent<engine::Drawable>()->WorldBounds();
    const bool seen = std::ranges::any_of(
        engine::Camera::All(), [&](const auto& camera) { return camera->VisibleBounds().Overlaps(area); });
    if (seen != isVisible) {
        ToggleVisible(seen);
    }
}

void FrustrumCulling::ToggleVisible(bool visible) {
    isVisible = visible;
    if (!isInit) {
        return;
    }
    SetElementsActive(visible);
    for (const auto& shape : shapes) {
        if (shape) {
            shape->SetEnabled(visible);
        }
    }
}

void FrustrumCulling::SetElementsActive(bool active) {
    for (const auto& element : disableElements) {
        if (element) {
            element->SetActive(active);
        }
    }
}

} // namespace trovelle
