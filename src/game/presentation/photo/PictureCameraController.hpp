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
    Task<> Hide();
    Task<> Capture();

    Ref<Node> mainContainer;
    Ref<engine::Rect> pictureArea;
    Ref<engine::Button> backButtonCamera;
    SavedRecord<SystemPicturesDataList> SystemPicturesDataListKey;

    DESCRIBED(PictureCameraController);
};

} // namespace trovelle
