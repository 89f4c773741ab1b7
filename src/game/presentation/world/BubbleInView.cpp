#include "game/presentation/world/BubbleInView.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/world/StaysInView.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

/// Around the collider, for the rim of the bubble that it leaves out, in units of the world.
constexpr float rimUnits = 0.1f;

} // namespace

DESCRIBE(BubbleInView, Component) {}

void BubbleInView::Awake() {
    home = GetNode().LocalPosition();
    area = GetComponent<engine::Collider>();
}

void BubbleInView::OnDisable() {
    MoveBy(Vec2(0));
}

void BubbleInView::LateUpdate() {
    const auto hud = MirelGameManager::MainHud();
    const auto camera = engine::Camera::Main();
    if (!area || !hud || !camera || engine::Screen::Height() <= 0) {
        return;
    }
    // Where it would be unmoved, so that its place is the same however the view came there.
    const engine::Bounds world = area->WorldBounds();
    const engine::Bounds atHome{world.min - shift - rimUnits, world.max - shift + rimUnits};
    const engine::Bounds box{camera->WorldToScreen(atHome.min), camera->WorldToScreen(atHome.max)};
    const engine::Bounds screen{Vec2(0), Vec2(engine::Screen::Size())};
    if (!box.Overlaps(screen)) {
        MoveBy(Vec2(0));
        return;
    }
    const std::vector<engine::Bounds> hudAreas =
        hud->IsShown() ? hud->CoveredAreas() : std::vector<engine::Bounds>{};
    const float unitsPerPixel = 2 * camera->OrthographicSize() / engine::Screen::Height();
    MoveBy(StaysInView::WayOut(box, hudAreas, screen) * unitsPerPixel);
}

void BubbleInView::MoveBy(Vec2 worldShift) {
    constexpr float stillUnits = 1e-3f;
    if (glm::length(worldShift - shift) < stillUnits) {
        return;
    }
    shift = worldShift;
    // A mirrored piece turns its bubble round with it.
    const Vec3 scale = GetNode().Parent() ? GetNode().Parent()->WorldScale() : Vec3(1);
    GetNode().SetLocalPosition(home + Vec3(shift.x / scale.x, shift.y / scale.y, 0));
}

} // namespace trovelle
