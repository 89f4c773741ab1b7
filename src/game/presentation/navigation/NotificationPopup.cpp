/*
 * Fills a notification with its text and icon and, in two of its modes, runs a timed wait that
 * ends by showing the button or by telling the handler.
 */
#include "game/presentation/navigation/NotificationPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace trovelle {

DESCRIBE(NotificationPopup, AlertPopup) {
    type.Field("iconRenderer", &NotificationPopup::iconRenderer).Required();
}

void NotificationPopup::Configure(const NotificationData& data) {
    if (Message()) {
        Message()->SetText(data.localizedText);
    }
    iconRenderer->SetPicture(data.icon);
    iconRenderer->SetActive(bool(data.icon));
    if (data.openMode == StoryAlertOpenMode::waitToCloseByUserInput ||
        data.openMode == StoryAlertOpenMode::waitToAutoClose) {
        StartRoutine(WaitToEnd(data));
    }
}

// Takes the data by value, since the routine goes on after Configure has returned. After
// waitToAutoClose the button stays hidden and the handler alone is told.
Task<> NotificationPopup::WaitToEnd(NotificationData data) {
    acceptButton->SetActive(false);
    co_await engine::Seconds(data.waitTime);
    if (data.openMode == StoryAlertOpenMode::waitToCloseByUserInput) {
        acceptButton->SetActive(true);
    } else if (data.command) {
        data.command->OnPopupFinish();
    }
}

} // namespace trovelle
