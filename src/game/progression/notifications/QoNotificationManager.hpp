#pragma once

#include "game/Common.hpp"
#include "game/core/save/PersistentVariable.hpp"

namespace trovelle {

/// What a notification is about, which decides its text.
enum class NotificationType { Default, Mailbox, NeighborTask };

/// Plans the reminders whenever the game goes to the background or quits, and cancels them on its return.
class QoNotificationManager : public Component {
public:
    static void RequestNotificationPermission();
    void SetNotifications();

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SetNotifications(); }

    void CancelAll();
    void SetupBaseGameplayNotification();
    void SetupLongTermRemainderNotifications();
    void SetCustomNotification(engine::DateTime date, NotificationType type, std::string_view channelId);
    std::string GetVerbalisTextByType(NotificationType type) const;

    PersistentVariable<engine::DateTime> nextMailboxDate;
    /// In minutes.
    int minWaitForNotification = 30;
    std::vector<std::string> randomVerbalisKeys;

    /// Keeps two notifications of one batch from firing together.
    std::vector<engine::DateTime> notificationTimes;

    DESCRIBED(QoNotificationManager);
};

} // namespace trovelle
