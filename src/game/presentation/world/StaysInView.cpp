/*
 * Late in each frame the bar is put back at its home, measured there in screen pixels, and moved
 * by the shortest shift that clears the interface, if one is needed. The areas to clear are
 * gathered anew each time from the HUD and the decoration popup, so the bar returns by itself once
 * they go. Home is read once in Awake, before a shift can have touched it.
 */
#include "game/presentation/world/StaysInView.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/WayOut.hpp"
#include "game/house/screens/DecorationPopup.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

/// Between the bar and what it keeps clear of, in pixels.
constexpr float gapPixels = 8;
/// Larger parts of a screen are backdrops and touch areas, not something to keep clear of.
constexpr float largestShare = 0.4f;
/// Areas farther than this from the bar cannot be in its way.
constexpr float farthestPixels = 400;

} // namespace

DESCRIBE(StaysInView, Component) {}

Vec2 StaysInView::WayOut(engine::Bounds box, const std::vector<engine::Bounds>& areas,
                         engine::Bounds screen) {
    return engine::WayOut(box, areas, screen, {.gap = gapPixels, .farthest = farthestPixels});
}

void StaysInView::Awake() {
    home = engine::Rect::Of(GetNode()).At();
}

void StaysInView::OnDisable() {
    engine::Rect::Of(GetNode()).SetAt(home);
}

void StaysInView::LateUpdate() {
    engine::Rect& rect = engine::Rect::Of(GetNode());
    // The box has to be measured from home: measured from last frame's shifted place it would look
    // clear already, and the bar would never find its way back.
    rect.SetAt(home);
    const engine::Bounds box = rect.ScreenBounds();
    const engine::Bounds screen{Vec2(0), Vec2(engine::Screen::Size())};
    const Vec2 shift = WayOut(box, InterfaceAreas(), screen);
    if (shift == Vec2(0)) {
        return;
    }
    const Vec2 middle = box.Center();
    // The shift is in pixels but the node's position is in world units. Converting two points and
    // subtracting them leaves the pure offset, without the canvas's own position.
    const Vec2 world = engine::Canvas::ScreenToWorld(GetNode(), middle + shift) -
                       engine::Canvas::ScreenToWorld(GetNode(), middle);
    GetNode().SetPosition(GetNode().Position() + Vec3(world, 0));
}

std::vector<engine::Bounds> StaysInView::InterfaceAreas() const {
    std::vector<engine::Bounds> areas;
    // Without a HUD the list is empty, and the bar is only kept on the screen.
    const auto hud = MirelGameManager::MainHud();
    if (!hud) {
        return areas;
    }
    if (hud->IsShown()) {
        areas = hud->CoveredAreas();
    }
    const auto panel = hud->CurrentDecorationPopup();
    // The popup counts even while the HUD itself is not shown.
    if (!panel || !panel->GetNode().ActiveInHierarchy()) {
        return areas;
    }
    const Vec2 screen(engine::Screen::Size());
    for (const auto graphic : panel->GetNode().GetComponentsInChildren<engine::Graphic>()) {
        const engine::Bounds area = engine::Rect::Of(graphic->GetNode()).ScreenBounds();
        const Vec2 size = area.Size();
        // On a screen of 1000 by 2000 the limit is 800,000 square pixels: a panel of 1000 by 700
        // is kept clear of, one of 1000 by 900 is not.
        if (graphic->RaycastTarget() && size.x > 0 && size.y > 0 &&
            size.x * size.y < largestShare * screen.x * screen.y) {
            areas.push_back(area);
        }
    }
    return areas;
}

} // namespace trovelle
