/*
 * Passes requests on to three screenshot components, one for each kind of capture, and shares
 * finished pictures through SocialShareState. Only the ShareMedia methods send an analytics event
 * from here.
 */
#include "game/marketing/sharing/ShareManager.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Camera.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/marketing/servicekeys/KeysFile.hpp"
#include "game/marketing/sharing/BFDTakeScreenshotAndShare.hpp"
#include "game/marketing/sharing/SocialShareState.hpp"

namespace trovelle {

DESCRIBE(ShareManager, Component) {
    type.Field("mainScreenshot", &ShareManager::mainScreenshot).Required();
    type.Field("rectScreenshot", &ShareManager::rectScreenshot).Required();
    type.Field("secondCameraScreenshot", &ShareManager::secondCameraScreenshot).Required();
    type.Field("secondCamera", &ShareManager::secondCamera).Required();
}

void ShareManager::TakeFullScreenshoot() {
    mainScreenshot->TakeScreenshot();
}

void ShareManager::TakeRectTransformScreenshoot() {
    rectScreenshot->TakeRectScreenshot();
}

void ShareManager::TakeSecondCameraScreenshoot() {
    // Matches position and background just before each capture, because the main camera may have
    // changed since. With no main camera, the second one keeps what it had.
    if (const auto main = engine::Camera::Main()) {
        secondCamera->GetNode().SetPosition(main->GetNode().Position());
        secondCamera->SetBackground(main->Background());
    }
    secondCameraScreenshot->TakeSecondCameraScreenShot();
}

// Goes through the custom variant, so one share sends one event.
void ShareManager::ShareMediaDefaultMessage(const engine::Bitmap& picture, int id) {
    ShareMediaCustomMessage(RaveRuvuvuraz::KeysFile::DefaultShareText.Value(), picture, id);
}

void ShareManager::ShareMediaCustomMessage(const std::string& text, const engine::Bitmap& picture, int id) {
    SocialShareState::ShareMedia(text, picture);
    // Sent once the sheet has been requested, whatever the player then does, so it counts intents
    // and not completed shares.
    FirebaseManager::SendEvents("ShareIntent", {{"UIToShare", id}});
}

} // namespace trovelle
