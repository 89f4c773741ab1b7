#include "engine/Describe.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "game/Common.hpp"

namespace trovelle {
namespace {

constexpr float zoomPerPixel = 0.01f;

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
        if (engine::Input::TouchCount() == 2) {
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
