#pragma once

#include "game/Common.hpp"

namespace engine {
class Bitmap;
class Camera;
} // namespace engine

namespace trovelle {

class BFDTakeScreenshotAndShare;

/// How the rest of the game takes and shares pictures.
class ShareManager : public Component {
public:
    void TakeFullScreenshoot();
    void TakeRectTransformScreenshoot();
    /// The second camera looks where the main one does.
    void TakeSecondCameraScreenshoot();

    /// The id tells analytics which screen shared.
    void ShareMediaDefaultMessage(const engine::Bitmap& picture, int id);
    void ShareMediaCustomMessage(const std::string& text, const engine::Bitmap& picture, int id);

private:
    Ref<BFDTakeScreenshotAndShare> mainScreenshot;
    Ref<BFDTakeScreenshotAndShare> rectScreenshot;
    Ref<BFDTakeScreenshotAndShare> secondCameraScreenshot;
    Ref<engine::Camera> secondCamera;

    DESCRIBED(ShareManager);
};

} // namespace trovelle
