#include "engine/Describe.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/DrawnAreas.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

// So much room is left between the sign and a button, in pixels.
constexpr float marginPixels = 12;

/// How far the area must move sideways to clear the HUD's columns beside it and the screen's edges, in
/// pixels.
float Clearance(const engine::Bounds& area, const std::vector<engine::Bounds>& hud) {
    const float middle = engine::Screen::Width() * 0.5f;
    float left = 0;
    float right = engine::Screen::Width();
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

} // namespace

/// A sign over something in the world, such as a building's: while the view lays it under a column of the
/// HUD or across the screen's edge, it slides sideways along what it belongs to, no further than its reach,
/// so that it can still be read and tapped. Where that is not enough it fades out, and is not half seen
/// beneath a button.
class ClearOfHud : public Component {
private:
    void Awake() override {
        home = GetNode().LocalPosition();
        fade = GetComponent<engine::CanvasGroup>();
    }

    // The sign is moved only when its place changes: a move every frame would have the drawing order worked
    // out again for it each frame. Its place is judged from where it stands unmoved, so that it is the same
    // in a view however the view came there.
    void LateUpdate() override {
        const auto hud = MirelGameManager::MainHud();
        const auto camera = engine::Camera::Main();
        const std::optional<engine::Bounds> area = Drawn();
        if (!hud || !camera || !area) {
            Place(0, true);
            return;
        }
        const float unitsPerPixel = 2 * camera->OrthographicSize() / engine::Screen::Height();
        const Vec2 back{shift / unitsPerPixel, 0};
        const engine::Bounds atHome{area->min - back, area->max - back};
        if (!atHome.Overlaps({Vec2(0), Vec2(engine::Screen::Size())})) {
            Place(0, true);
            return;
        }
        const float needed = Clearance(atHome, hud->CoveredAreas()) * unitsPerPixel;
        // Short of its margin, it still lies clear of the button.
        Place(engine::Clamp(needed, -reach, reach), std::abs(needed) <= reach + marginPixels * unitsPerPixel);
    }

    /// What the sign draws now, on the screen; none when it shows nothing.
    std::optional<engine::Bounds> Drawn() {
        std::optional<engine::Bounds> drawn;
        for (const engine::Bounds& area : drawing.Of(GetNode())) {
            drawn =
                drawn ? engine::Bounds{glm::min(drawn->min, area.min), glm::max(drawn->max, area.max)} : area;
        }
        return drawn;
    }

    void Place(float worldShift, bool clear) {
        if (fade && std::exchange(isClear, clear) != clear) {
            fade->SetShown(clear);
        }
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
    /// What fades it out where it cannot be shown whole; without one it is always shown.
    Ref<engine::CanvasGroup> fade;
    bool isClear = true;
    engine::DrawnAreas drawing;

    DESCRIBED(ClearOfHud);
};

DESCRIBE(ClearOfHud, Component) {
    type.Field("reach", &ClearOfHud::reach);
}

} // namespace trovelle
