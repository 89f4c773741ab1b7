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
#include "game/presentation/world/BubbleInView.hpp"
#include "game/presentation/world/OffTheBubbles.hpp"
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
    type.Field("hint", &PictureCameraController::hint);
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
    hintKeptOff.reset();
}

void PictureCameraController::Update() {
    if (cameraStatus() && engine::Input::BackPressed()) {
        HideCamera();
    }
}

// The HUD makes way for the overlay, and the bubbles that kept off it come back to their places, where the
// hint would lie over a neighbour's "!" or a lock's badge along the top: the hint takes the room instead, as
// far down as the top third of the screen, off the overlay's buttons. A bubble that stepped aside for the
// hint would read as someone else's.
void PictureCameraController::LateUpdate() {
    if (!hint || !cameraStatus() || !mainContainer->ActiveInHierarchy()) {
        return;
    }
    if (hintKeptOff && *hintKeptOff == BubbleInView::AllOnScreen()) {
        return;
    }
    if (!hintAt) {
        hintAt = hint->At();
    }
    std::vector<engine::Bounds> buttons;
    for (const auto& button : mainContainer->GetComponentsInChildren<engine::Button>()) {
        if (const auto rect = engine::Rect::Find(button->GetNode());
            rect && button->GetNode().ActiveInHierarchy()) {
            buttons.push_back(rect->ScreenBounds());
        }
    }
    const Vec2 screen(engine::Screen::Size());
    hintKeptOff = OffTheBubbles::Place(*hint, *hintAt, buttons, {{0, screen.y * 2 / 3}, screen});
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
