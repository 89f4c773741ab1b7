/*
 * Passes local notifications to the device and keeps the player's choice about them in the
 * preferences. Both CreateNotification overloads end in the one that takes a date, where MayPost
 * and the date decide whether anything is scheduled. Registering and unregistering only write the
 * stored choice, which AreWanted reads back; they neither schedule nor cancel anything.
 */
#include "game/progression/notifications/NotificationManager.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Notifications.hpp"
#include "engine/device/Preferences.hpp"
#include "game/marketing/consent/CCPA.hpp"

namespace trovelle {
namespace {

namespace Notifications = engine::Notifications;
namespace Preferences = engine::Preferences;

// The choice is saved on the device under exactly this spelling. With another key, a stored
// refusal would no longer be found and AreWanted would fall back to 1.
constexpr std::string_view wantedKey = "NotifcationsRegistered";
constexpr int highImportance = 4;
// Doubles as the default for a missing age and as the limit in MayPost, so that no stored age
// means no notifications. A stored age of 100 or more has the same effect.
constexpr int unknownAge = 100;
constexpr double permissionDelaySeconds = 2;

bool MayPost() {
    return Preferences::GetInt(CCPA::playerAgeKey, unknownAge) < unknownAge &&
           Preferences::GetInt("NOTIFLOCK") != 1 && NotificationManager::AreWanted();
}

} // namespace

DESCRIBE(NotificationManager, ZeltToolManager) {}

bool NotificationManager::AreWanted() {
    return Preferences::GetInt(wantedKey, 1) == 1;
}

void NotificationManager::RegisterNotifications(const std::string& id, const std::string& name,
                                                const std::string& description) {
    Notifications::RegisterChannel({id, name, description, highImportance});
    Log::Info("Channel {} created", id);
}

void NotificationManager::CreateNotification(engine::DateTime fireTime, const std::string& message,
                                             const std::string& title, std::string_view channelId) {
    if (!MayPost() || engine::Clock::Now() > fireTime) {
        return;
    }
    Notifications::Schedule({.channelId = std::string(channelId),
                             .title = title,
                             .text = message.empty() ? "ti tiri tiri ti ri... umh!" : message,
                             .fireTime = fireTime,
                             .repeatInterval = engine::TimeSpan::FromDays(channelId == dailyChannel ? 1 : 0),
                             .smallIcon = "notifications_box"});
    Log::Info("Notification Registered");
}

// Turns the delay into a date, so a negative number of seconds lies in the past and is dropped by
// the other overload.
void NotificationManager::CreateNotification(double secondsFromNow, const std::string& message,
                                             const std::string& title, std::string_view channelId) {
    CreateNotification(engine::Clock::Now().AddSeconds(secondsFromNow), message, title, channelId);
}

void NotificationManager::CancelNotifications() {
    Notifications::CancelAll();
    Log::Info("Cancel Notifications");
}

void NotificationManager::RegisterNotificationTypes() {
    Preferences::SetInt(wantedKey, 1);
}

void NotificationManager::UnRegisterFromNotifications() {
    Preferences::SetInt(wantedKey, 0);
}

Task<> NotificationManager::AskForPermission() {
    co_await engine::Seconds(permissionDelaySeconds);
    Notifications::RequestPermission();
    Log::Info("Permission {}", Notifications::HasPermission() ? "granted" : "denied");
}

} // namespace trovelle
