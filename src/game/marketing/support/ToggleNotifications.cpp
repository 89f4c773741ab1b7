/*
 * Passes the switch's new state to the notification manager: on registers the notification types,
 * while off unregisters first and then cancels, without remembering the state itself.
 */
#include "game/marketing/support/ToggleNotifications.hpp"

#include "game/Common.hpp"
#include "game/progression/notifications/NotificationManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

void ToggleNotifications::OnToggleChange(bool on) {
    Log::Info("Toggle value : {}", on ? "True" : "False");
    const auto notifications = Zelt::Notifications();
    if (on) {
        notifications->RegisterNotificationTypes();
    } else {
        notifications->UnRegisterFromNotifications();
        notifications->CancelNotifications();
    }
}

} // namespace trovelle
