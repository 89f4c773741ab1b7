#pragma once

#include "engine/render/Bitmap.hpp"
#include "game/Common.hpp"

namespace engine {
class Camera;
class CanvasGroup;
class Rect;
} // namespace engine

namespace trovelle {

class FlashEffect;

/// Clears the interface away, takes a picture, puts the interface back and offers to share the picture.
class BFDTakeScreenshotAndShare : public Component {
public:
    void TakeScreenshot();
    void TakeRectScreenshot();
    void TakeSecondCameraScreenShot();

private:
    Task<> TakeAndShare(Task<engine::Bitmap> capture, Ref<engine::CanvasGroup> hideAtEnd);
    void Pose(bool posing);

    std::vector<Ref<Node>> goToHide;
    std::vector<Ref<Node>> goToShow;
    std::vector<Ref<engine::CanvasGroup>> canvasToHide;
    Ref<engine::Rect> screeenShotArea;
    Ref<engine::CanvasGroup> toDisableAtEnd;
    Ref<engine::Camera> screenshotCamera;
    Ref<FlashEffect> flash;

    DESCRIBED(BFDTakeScreenshotAndShare);
};

} // namespace trovelle
