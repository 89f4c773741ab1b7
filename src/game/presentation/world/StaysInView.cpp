#include "game/presentation/world/StaysInView.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Rect.hpp"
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

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

engine::Bounds Moved(engine::Bounds box, Vec2 shift) {
    return {box.min + shift, box.max + shift};
}

/// Onto the screen, as far as it fits.
Vec2 Within(const engine::Bounds& box, const engine::Bounds& screen) {
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (box.min[axis] < screen.min[axis]) {
            shift[axis] = screen.min[axis] - box.min[axis];
        } else if (box.max[axis] > screen.max[axis]) {
            shift[axis] = screen.max[axis] - box.max[axis];
        }
    }
    return shift;
}

} // namespace

DESCRIBE(StaysInView, Component) {}

Vec2 StaysInView::WayOut(engine::Bounds box, const std::vector<engine::Bounds>& areas,
                         engine::Bounds screen) {
    const engine::Bounds inner{screen.min + gapPixels, screen.max - gapPixels};
    const engine::Bounds reach{box.min - farthestPixels, box.max + farthestPixels};
    std::vector<engine::Bounds> near;
    for (const engine::Bounds& area : areas) {
        if (Overlap(area, reach)) {
            near.push_back(area);
        }
    }
    const auto clear = [&](const engine::Bounds& moved) {
        return Within(moved, inner) == Vec2(0) &&
               std::ranges::none_of(near, [&](const engine::Bounds& area) { return Overlap(moved, area); });
    };
    if (clear(box)) {
        return Vec2(0);
    }
    // Every way out lines the box up with an edge of the screen or of an area; the shortest clear one wins.
    const Vec2 onScreen = Within(box, inner);
    std::vector<float> xs{0, onScreen.x};
    std::vector<float> ys{0, onScreen.y};
    for (const engine::Bounds& area : near) {
        xs.push_back(area.max.x + gapPixels - box.min.x);
        xs.push_back(area.min.x - gapPixels - box.max.x);
        ys.push_back(area.max.y + gapPixels - box.min.y);
        ys.push_back(area.min.y - gapPixels - box.max.y);
    }
    // Tried from the shortest, so that a few trials find it among the many pairs that a crowded HUD gives.
    const auto shorter = [](float a, float b) { return std::abs(a) < std::abs(b); };
    std::ranges::stable_sort(xs, shorter);
    std::ranges::stable_sort(ys, shorter);
    std::optional<Vec2> best;
    for (const float x : xs) {
        if (best && std::abs(x) >= glm::length(*best)) {
            break;
        }
        for (const float y : ys) {
            const Vec2 way{x, y};
            if (best && glm::length(way) >= glm::length(*best)) {
                break;
            }
            if (clear(Moved(box, way))) {
                best = way;
                break;
            }
        }
    }
    return best.value_or(onScreen);
}

void StaysInView::Awake() {
    home = engine::Rect::Of(GetNode()).At();
}

void StaysInView::OnDisable() {
    engine::Rect::Of(GetNode()).SetAt(home);
}

void StaysInView::LateUpdate() {
    engine::Rect& rect = engine::Rect::Of(GetNode());
    rect.SetAt(home);
    const engine::Bounds box = rect.ScreenBounds();
    const engine::Bounds screen{Vec2(0), Vec2(engine::Screen::Size())};
    const Vec2 shift = WayOut(box, InterfaceAreas(), screen);
    if (shift == Vec2(0)) {
        return;
    }
    const Vec2 middle = box.Center();
    const Vec2 world = engine::Canvas::ScreenToWorld(GetNode(), middle + shift) -
                       engine::Canvas::ScreenToWorld(GetNode(), middle);
    GetNode().SetPosition(GetNode().Position() + Vec3(world, 0));
}

std::vector<engine::Bounds> StaysInView::InterfaceAreas() const {
    std::vector<engine::Bounds> areas;
    const auto hud = MirelGameManager::MainHud();
    if (!hud) {
        return areas;
    }
    if (hud->IsShown()) {
        areas = hud->CoveredAreas();
    }
    const auto panel = hud->CurrentDecorationPopup();
    if (!panel || !panel->GetNode().ActiveInHierarchy()) {
        return areas;
    }
    const Vec2 screen(engine::Screen::Size());
    for (const auto graphic : panel->GetNode().GetComponentsInChildren<engine::Graphic>()) {
        const engine::Bounds area = engine::Rect::Of(graphic->GetNode()).ScreenBounds();
        const Vec2 size = area.Size();
        if (graphic->RaycastTarget() && size.x > 0 && size.y > 0 &&
            size.x * size.y < largestShare * screen.x * screen.y) {
            areas.push_back(area);
        }
    }
    return areas;
}

} // namespace trovelle
