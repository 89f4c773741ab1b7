#include "game/presentation/photo/PictureCameraController.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Record.hpp"
#include "engine/device/Clock.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

constexpr double hideDelaySeconds = 0.1;
constexpr double shutterDelaySeconds = 0.15;
constexpr int pictureSidePixels = 1024;

Global<bool> cachedCameraStatus;

} // namespace

DESCRIBE(PictureCameraController, Component) {
    type.Field("mainContainer", &PictureCameraController::mainContainer).Required();
    type.Field("pictureArea", &PictureCameraController::pictureArea).Required();
    type.Field("backButtonCamera", &PictureCameraController::backButtonCamera);
    type.Field("SystemPicturesDataListKey", &PictureCameraController::SystemPicturesDataListKey).Required();
    type.Method("ShowCamera", &PictureCameraController::ShowCamera);
    type.Method("HideCamera", &PictureCameraController::HideCamera);
    type.Method("TakePicture", &PictureCameraController::TakePicture);
}

bool PictureCameraController::cameraStatus() {
    return *cachedCameraStatus;
}

void PictureCameraController::SetCameraStatus(bool shown) {
    if (std::exchange(*cachedCameraStatus, shown) != shown) {
        Log::Info("Camera Status Changed to {}", engine::ToText(shown));
    }
    *PopupNavigationController::AllowBackButton = !shown;
}

void PictureCameraController::ShowCamera() {
    Log::Info("ShowCamera");
    if (const auto screens = Zelt::PopUp()) {
        screens->CloseAllWithoutTriggeringAllClosedEvent();
    }
    SetCameraStatus(true);
    mainContainer->SetActive(true);
}

void PictureCameraController::Update() {
    if (cameraStatus() && engine::Input::BackPressed()) {
        HideCamera();
    }
}

void PictureCameraController::HideCamera() {
    StartRoutine(Hide());
}

Task<> PictureCameraController::Hide() {
    co_await engine::Seconds(hideDelaySeconds);
    mainContainer->SetActive(false);
    SetCameraStatus(false);
    OnHideCamera.Raise();
}

void PictureCameraController::TakePicture() {
    StartRoutine(Capture());
}

Task<> PictureCameraController::Capture() {
    co_await engine::Seconds(shutterDelaySeconds);
    const engine::Bounds frame = pictureArea->ScreenBounds();
    mainContainer->SetActive(false);
    co_await engine::EndOfFrame();

    const auto image =
        engine::Screen::Capture().Cropped(frame.min, frame.Size()).Resized(Vec2i(pictureSidePixels));
    const auto picture = SystemPicture::Create(image, engine::Clock::Now());
    SetCameraStatus(false);
    if (!picture) {
        // The overlay has gone all the same, and whoever made way for it must come back.
        OnHideCamera.Raise();
        co_return;
    }
    SystemPicturesDataList list = GetSystemPicturesDataList();
    list.systemPicturesData.push_back(picture->GetPictureData());
    Log::Info("{} {}", picture->GetPlayerPrefKey(), list.systemPicturesData.size());
    UpdateSystemPicturesDataList(list);
    Log::Info("{}", engine::ToJson(list));
    OnTakePicture.Raise(*picture);
}

void PictureCameraController::UpdateSystemPicturesDataList(const SystemPicturesDataList& list) const {
    SystemPicturesDataListKey.Save(list);
}

} // namespace trovelle
