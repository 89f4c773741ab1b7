#pragma once

#include "game/Common.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/presentation/photo/SystemPicture.hpp"

namespace engine {
class Button;
class Rect;
} // namespace engine

namespace trovelle {

/// A photo mode: an overlay with a frame, and a shutter that saves what lies under the frame.
class PictureCameraController : public Component {
public:
    /// Whether the overlay is shown.
    static bool cameraStatus();
    /// While it is shown, the back key is the overlay's.
    static void SetCameraStatus(bool shown);

    void ShowCamera();
    void HideCamera();
    void TakePicture();
    Ref<engine::Button> BackButtonCamera() const { return backButtonCamera; }

    SystemPicturesDataList GetSystemPicturesDataList() const { return SystemPicturesDataListKey.Load(); }
    void UpdateSystemPicturesDataList(const SystemPicturesDataList& list) const;

    Event<const SystemPicture&> OnTakePicture;
    Event<> OnHideCamera;

private:
    void Update() override;
    /// Keeps the hint off the world's bubbles while the overlay shows.
    void LateUpdate() override;
    Task<> Hide();
    Task<> Capture();

    Ref<Node> mainContainer;
    Ref<engine::Rect> pictureArea;
    Ref<engine::Button> backButtonCamera;
    /// The words on how to frame a photo, which step off the bubbles that they would hide.
    Ref<engine::Rect> hint;
    std::optional<Vec2> hintAt;
    /// The bubbles' areas that the hint was last placed off, so that it moves only when they do.
    std::optional<std::vector<engine::Bounds>> hintKeptOff;
    SavedRecord<SystemPicturesDataList> SystemPicturesDataListKey;

    DESCRIBED(PictureCameraController);
};

} // namespace trovelle
