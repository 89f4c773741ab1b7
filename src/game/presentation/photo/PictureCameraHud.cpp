#include "game/presentation/photo/PictureCameraHud.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/marketing/sharing/FlashEffect.hpp"
#include "game/presentation/banners/PopUpInfoController.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/photo/PictureCameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {
namespace {

// The HUD's button is a template of its own and cannot point at the overlay.
void OpenInScene() {
    OneInScene<PictureCameraHud>()->OpenCamera();
}

} // namespace

DESCRIBE(PictureCameraHud, Component) {
    type.Field("controller", &PictureCameraHud::controller).Required();
    type.Field("keptText", &PictureCameraHud::keptText);
    type.Method("OpenCamera", &OpenInScene);
}

void PictureCameraHud::Start() {
    controller->OnHideCamera.Add(this, &PictureCameraHud::GiveHudBack);
    controller->OnTakePicture.Add(this, &PictureCameraHud::Kept);
}

void PictureCameraHud::OpenCamera() {
    // A pan begun under the button must not go on under the overlay.
    MirelGameManager::CameraController()->CancelDrag();
    MirelGameManager::MainHud()->HideAllButtons();
    controller->ShowCamera();
}

void PictureCameraHud::GiveHudBack() {
    MirelGameManager::MainHud()->ShowAllButtons();
}

void PictureCameraHud::Kept(const SystemPicture&) {
    // After the capture, so that the flash is not in the picture.
    if (const auto flash = engine::FindInScene<FlashEffect>()) {
        flash->MakeFlash();
    }
    GiveHudBack();
    MirelGameManager::MainHud()->PopUpInfo()->Show(keptText);
}

} // namespace trovelle
