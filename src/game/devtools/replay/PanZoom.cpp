#include "engine/Describe.hpp"
#include "engine/render/Camera.hpp"
#include "game/devtools/replay/ReadReplayInputs.hpp"
#include "game/devtools/replay/VirtualTouch.hpp"

namespace trovelle {
namespace {

constexpr float zoomPerPixel = 0.01f;

float Spread(const engine::Touch& a, const engine::Touch& b) {
    return glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
}

} // namespace

/// Zooms the main camera with two fingers, real or replayed. It is for scenes that have no CameraController.
class PanZoom : public Component {
public:
    void Zoom(float increment) {
        if (const auto camera = engine::Camera::Main()) {
            camera->SetOrthographicSize(
                engine::Clamp(camera->OrthographicSize() - increment, zoomOutMin, zoomOutMax));
        }
    }

private:
    void LateUpdate() override {
        const auto player = ReadReplayInputs::Instance();
        if (player && player->Fingers().TouchCount() == 2) {
            Zoom(Spread(player->Fingers().GetTouch(0), player->Fingers().GetTouch(1)) * zoomPerPixel);
        } else if (engine::Input::TouchCount() == 2) {
            Zoom(engine::Input::Pinch() * zoomPerPixel);
        }
    }

    float zoomOutMin = 1;
    float zoomOutMax = 8;

    DESCRIBED(PanZoom);
};

DESCRIBE(PanZoom, Component) {
    type.Field("zoomOutMin", &PanZoom::zoomOutMin);
    type.Field("zoomOutMax", &PanZoom::zoomOutMax);
}

} // namespace trovelle
