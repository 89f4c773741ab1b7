/*
 * Runs a screenshot from posing the scene to opening the share sheet. The three entry points
 * differ in the capture they pass to TakeAndShare and in whether a canvas group is hidden after
 * sharing. ScreenTaker supplies the picture, and SocialShareState receives it with a drawn
 * message.
 */
#include "game/marketing/sharing/BFDTakeScreenshotAndShare.hpp"

#include <ranges>

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Rect.hpp"
#include "game/marketing/servicekeys/KeysFile.hpp"
#include "game/marketing/sharing/FlashEffect.hpp"
#include "game/marketing/sharing/ScreenTaker.hpp"
#include "game/marketing/sharing/SocialShareState.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {
namespace {

constexpr int messageCount = 5;

std::string DrawMessage() {
    // The text keys count from 1, so a draw of 0 gives Share_Screen_1.
    const std::string key = fmt::format("Share_Screen_{}", engine::Random::Range(0, messageCount) + 1);
    return Localization::Get(key) + " " + RaveRuvuvuraz::KeysFile::DefaultShareText.Value();
}

} // namespace

DESCRIBE(BFDTakeScreenshotAndShare, Component) {
    using Flow = BFDTakeScreenshotAndShare;
    type.Field("goToHide", &Flow::goToHide);
    type.Field("goToShow", &Flow::goToShow);
    type.Field("canvasToHide", &Flow::canvasToHide);
    type.Field("screeenShotArea", &Flow::screeenShotArea);
    type.Field("toDisableAtEnd", &Flow::toDisableAtEnd);
    type.Field("screenshotCamera", &Flow::screenshotCamera);
    type.Field("flash", &Flow::flash).Required();
    type.Method("TakeScreenshot", &Flow::TakeScreenshot);
    type.Method("TakeRectScreenshot", &Flow::TakeRectScreenshot);
    type.Method("TakeSecondCameraScreenShot", &Flow::TakeSecondCameraScreenShot);
}

void BFDTakeScreenshotAndShare::TakeScreenshot() {
    Spawn(TakeAndShare(ScreenTaker::CaptureScreen(), toDisableAtEnd));
}

// Needs screeenShotArea to be set, as it is dereferenced here.
void BFDTakeScreenshotAndShare::TakeRectScreenshot() {
    Spawn(TakeAndShare(ScreenTaker::CaptureRect(*screeenShotArea), toDisableAtEnd));
}

void BFDTakeScreenshotAndShare::TakeSecondCameraScreenShot() {
    Spawn(TakeAndShare(ScreenTaker::CaptureCamera(screenshotCamera), nullptr));
}

Task<> BFDTakeScreenshotAndShare::TakeAndShare(Task<engine::Bitmap> capture,
                                               Ref<engine::CanvasGroup> hideAtEnd) {
    // The order matters: the capture waits for the end of the frame, so the interface is already
    // hidden, and the flash comes afterwards so that it is not in the picture. The interface
    // returns before the sheet opens.
    Pose(true);
    const engine::Bitmap picture = co_await capture;
    co_await flash->Flash();
    Pose(false);
    SocialShareState::ShareMedia(DrawMessage(), picture, hideAtEnd);
}

// Sets fixed states and remembers none: a group at alpha 0.5 comes back at 1, and a node in
// goToHide comes back active even if it was inactive before. Empty entries are skipped.
void BFDTakeScreenshotAndShare::Pose(bool posing) {
    const auto existing = std::views::filter([](const auto& each) { return bool(each); });
    for (const auto& node : goToHide | existing) {
        node->SetActive(!posing);
    }
    for (const auto& node : goToShow | existing) {
        node->SetActive(posing);
    }
    for (const auto& group : canvasToHide | existing) {
        group->SetAlpha(posing ? 0 : 1);
        group->SetInteractable(!posing);
    }
}

} // namespace trovelle
