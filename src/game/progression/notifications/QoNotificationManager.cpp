/*
 * Schedules the notifications that call the player back while the game is away. Leaving or
 * quitting runs SetNotifications, which clears the old batch and plans a new one; coming back runs
 * CancelAll. Each planned date passes through SetCustomNotification, which picks the text, refuses
 * a date already in notificationTimes and hands the rest to NotificationManager. The channels are
 * registered in Awake, before a batch can use them.
 */
#include "game/progression/notifications/QoNotificationManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Notifications.hpp"
#include "game/neighbours/avatar/PlayerAvatarData.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/progression/notifications/NotificationManager.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr std::string_view boxChannel = "box_notify";
// Counted from the moment of planning. They go to the daily channel, so NotificationManager makes
// each of them repeat every day.
constexpr int reminderHours[] = {12, 24, 72};
// The first two ids have to match dailyChannel and boxChannel, which are the ones that this code
// posts to. Each id also serves as the channel's name.
constexpr std::pair<const char*, const char*> channels[] = {
    {"daily_notify", "send notify for every 12 hrs"},
    {"box_notify", "when the box is ready"},
    {"t_notify", "send notify when t came back"},
    {"mini_game_notify", "send notify to play mini game"}};

struct PendingNotification {
    NotificationType type;
    engine::DateTime date;
};

} // namespace

DESCRIBE(QoNotificationManager, Component) {
    type.Field("nextMailboxDate", &QoNotificationManager::nextMailboxDate).Required();
    type.Field("minWaitForNotification", &QoNotificationManager::minWaitForNotification);
    type.Field("randomVerbalisKeys", &QoNotificationManager::randomVerbalisKeys)
        .Names(engine::AssetKind::Text);
}

void QoNotificationManager::RequestNotificationPermission() {
    if (!engine::Notifications::HasPermission()) {
        engine::Notifications::RequestPermission();
    }
    engine::Notifications::CancelAll();
}

// A player who is past the opening tutorial is asked for permission at once; for the others, the
// listener asks when the tutorial ends. The closing CancelAll removes what an earlier session left
// scheduled.
void QoNotificationManager::Awake() {
    if (MirelTutorialController::AllBlocksFinished()) {
        RequestNotificationPermission();
    }
    MirelTutorialController::OnFinishTutorial->Add(this, [] { RequestNotificationPermission(); });
    for (const auto& [id, description] : channels) {
        NotificationManager::RegisterNotifications(id, id, description);
    }
    Log::Info("Android Notification Enabled");
    CancelAll();
}

void QoNotificationManager::OnApplicationPause(bool paused) {
    if (paused) {
        SetNotifications();
    } else {
        CancelAll();
    }
}

// The list has to be emptied together with the device's schedule: a date left in it would make
// SetCustomNotification refuse the same date in the next batch.
void QoNotificationManager::CancelAll() {
    engine::Notifications::CancelAll();
    notificationTimes.clear();
}

// The order decides who keeps a shared date: the first one planned stays, so the mailbox and the
// neighbour task come before the general reminders.
void QoNotificationManager::SetNotifications() {
    CancelAll();
    SetupBaseGameplayNotification();
    SetupLongTermRemainderNotifications();
}

void QoNotificationManager::SetupBaseGameplayNotification() {
    const PendingNotification pending[] = {
        {NotificationType::Mailbox, nextMailboxDate.Value()},
        {NotificationType::NeighborTask, MirelGameManager::NeighborTaskManager()->GetNextTaskTime()}};
    // Read last: without a cooldown the task's date is "now", which must not count as still to come.
    const auto now = NTimeManager::CurrentTime();
    for (const auto& [type, date] : pending) {
        if (now < date) {
            // Nothing fires sooner than minWaitForNotification after leaving. With 30 minutes and
            // a departure at 10:00, a mailbox due at 10:10 moves to 10:30, while one due at 12:00
            // stays. If both entries are due within the wait, they land on the same date and only
            // the mailbox, which is first in the list, is scheduled.
            SetCustomNotification(std::max(date, now.AddMinutes(minWaitForNotification)), type, boxChannel);
        }
    }
}

void QoNotificationManager::SetupLongTermRemainderNotifications() {
    for (const int hours : reminderHours) {
        SetCustomNotification(NTimeManager::CurrentTime().AddHours(hours), NotificationType::Default,
                              NotificationManager::dailyChannel);
    }
}

void QoNotificationManager::SetCustomNotification(engine::DateTime date, NotificationType type,
                                                  std::string_view channelId) {
    if (!NotificationManager::AreWanted()) {
        return;
    }
    const std::string message = GetVerbalisTextByType(type);
    Log::Info("<color=magenta>Notification:  {}, {} :  {}</color>", channelId, message, date.ToString());
    if (date > engine::Clock::Now() && std::ranges::count(notificationTimes, date) == 0) {
        // Noted before the hand-over, so the date counts as taken even if NotificationManager then
        // declines to post.
        notificationTimes.push_back(date);
        Zelt::Notifications()->CreateNotification(date, message, "Trovelle", channelId);
    }
}

std::string QoNotificationManager::GetVerbalisTextByType(NotificationType type) const {
    const std::string name = MirelGameManager::UserCharactersManager()->PlayerAvatarData().MyName();
    switch (type) {
        case NotificationType::Mailbox:
            return Localization::GetFormat("Notification_mailbox", name);
        case NotificationType::NeighborTask:
            return Localization::GetFormat("Notification_NeighborTask", name);
        // The general reminders draw their text at random, each for itself, so one batch may carry
        // different texts.
        default:
            return Localization::GetFormat(engine::Random::Pick(randomVerbalisKeys), name);
    }
}

} // namespace trovelle
