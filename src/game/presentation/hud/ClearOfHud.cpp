#include "engine/Describe.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Rect.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

// So much room is left between the sign and a button, in pixels.
constexpr float marginPixels = 12;

/// How far the area must move sideways to clear the HUD's columns beside it, in pixels.
float Clearance(const engine::Bounds& area, const std::vector<engine::Bounds>& hud) {
    const float middle = engine::Screen::Width() * 0.5f;
    float left = -std::numeric_limits<float>::infinity();
    float right = std::numeric_limits<float>::infinity();
    for (const engine::Bounds& button : hud) {
        if (button.min.y >= area.max.y || button.max.y <= area.min.y) {
            continue;
        }
        if (button.Center().x < middle) {
            left = std::max(left, button.max.x + marginPixels);
        } else {
            right = std::min(right, button.min.x - marginPixels);
        }
    }
    if (area.min.x < left) {
        return left - area.min.x;
    }
    return area.max.x > right ? right - area.max.x : 0;
}

/// What the sign draws now, on the screen; none when it shows nothing.
std::optional<engine::Bounds> Drawn(const Node& sign) {
    std::optional<engine::Bounds> drawn;
    for (const auto graphic : sign.GetComponentsInChildren<engine::Graphic>()) {
        const engine::Rect* rect = engine::Rect::Find(graphic->GetNode());
        if (!rect) {
            continue;
        }
        const engine::Bounds area = rect->ScreenBounds();
        drawn = drawn ? engine::Bounds{glm::min(drawn->min, area.min), glm::max(drawn->max, area.max)} : area;
    }
    return drawn;
}

} // namespace

/// A sign over something in the world, such as a building's: while the view lays it under a column of the
/// HUD, it slides sideways along what it belongs to, no further than its reach, so that it can still be read
/// and tapped.
class ClearOfHud : public Component {
private:
    void Awake() override { home = GetNode().LocalPosition(); }

    // The sign is moved only when its place changes: a move every frame would have the drawing order worked
    // out again for it each frame.
    void LateUpdate() override {
        const auto hud = MirelGameManager::MainHud();
        const auto camera = engine::Camera::Main();
        const std::optional<engine::Bounds> area = Drawn(GetNode());
        const engine::Bounds screen{Vec2(0), Vec2(engine::Screen::Size())};
        if (!hud || !camera || !area || !area->Overlaps(screen)) {
            MoveBy(0);
            return;
        }
        const float unitsPerPixel = 2 * camera->OrthographicSize() / engine::Screen::Height();
        const Vec2 back{shift / unitsPerPixel, 0};
        const engine::Bounds atHome{area->min - back, area->max - back};
        MoveBy(engine::Clamp(Clearance(atHome, hud->CoveredAreas()) * unitsPerPixel, -reach, reach));
    }

    void MoveBy(float worldShift) {
        constexpr float stillUnits = 1e-4f;
        if (std::abs(worldShift - shift) < stillUnits) {
            return;
        }
        shift = worldShift;
        const float scale = GetNode().Parent() ? GetNode().Parent()->WorldScale().x : 1;
        GetNode().SetLocalPosition(home + Vec3(shift / scale, 0, 0));
    }

    /// The farthest it goes either way from its place, in units of the world.
    float reach = 2;
    Vec3 home{0};
    /// How far it stands from its place now, in units of the world.
    float shift = 0;

    DESCRIBED(ClearOfHud);
};

DESCRIBE(ClearOfHud, Component) {
    type.Field("reach", &ClearOfHud::reach);
}

} // namespace trovelle
