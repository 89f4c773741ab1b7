/*
 * Tells the tutorial's lines in a single routine, Tell, which waits for the banner to come in,
 * types each key's text, and closes after the last touch. HidePopup runs the close action once,
 * whether Tell or a caller gets there first.
 */
#include "game/presentation/banners/PopUpInfoTutorialController.hpp"

#include "engine/Describe.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/text/Typewriter.hpp"

namespace trovelle {
namespace {

constexpr double entranceSeconds = 1;
/// Keeps one touch from passing two lines.
constexpr double leastLineSeconds = 0.5;

} // namespace

DESCRIBE(PopUpInfoTutorialController, PopUpInfoController) {}

void PopUpInfoTutorialController::ShowPopup(const std::string& key, Ref<engine::Picture> picture,
                                            Callback<> closeAction, bool /*autoHide*/, float /*seconds*/,
                                            bool /*useVerbalis*/) {
    ShowPopupQueue({key}, picture, std::move(closeAction));
}

void PopUpInfoTutorialController::ShowPopupQueue(std::vector<std::string> keys,
                                                 Ref<engine::Picture> /*picture*/, Callback<> closeAction) {
    if (!IsEnabled()) {
        // SetUp stops all routines, so Tell can only be started after it.
        SetUp(true);
        onClose = std::move(closeAction);
        StartRoutine(Tell(std::move(keys)));
    }
}

// The keys are held by value, as the routine outlives the call that started it. Three lines take
// at least 1 + 3 * 0.5 = 2.5 seconds.
Task<> PopUpInfoTutorialController::Tell(std::vector<std::string> keys) {
    co_await engine::Seconds(entranceSeconds);
    for (const std::string& key : keys) {
        textLabel->GetComponent<engine::Typewriter>()->ShowText(ParseText(key, true));
        co_await engine::Seconds(leastLineSeconds);
        co_await engine::Until(engine::Input::Pressed);
    }
    HidePopup();
}

void PopUpInfoTutorialController::HidePopup() {
    if (IsEnabled()) {
        SetUp(false);
        std::exchange(onClose, {})();
    }
}

} // namespace trovelle
