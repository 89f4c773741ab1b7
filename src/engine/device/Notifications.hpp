#pragma once

#include "engine/base/DateTime.hpp"

#include <vector>

namespace engine {

/// A kind of notification that the player can silence in the device's settings.
struct NotificationChannel {
    std::string id;
    std::string name = {};
    std::string description = {};
    int importance = 3;
};

/// A message for the device to show while the game is not running.
struct Notification {
    std::string channelId;
    std::string title = {};
    std::string text = {};
    DateTime fireTime = {};
    /// Zero shows it once.
    TimeSpan repeatInterval = {};
    std::string smallIcon = {};
    std::uint32_t colorRgba = 0xFFFFFFFF;
};

/// Local notifications. A desktop cannot wake a closed game, so they are only kept and recorded, as
/// "notify CHANNEL TIME TEXT".
namespace Notifications {

bool HasPermission();
/// A desktop grants it without asking.
void RequestPermission();
void RegisterChannel(NotificationChannel channel);
/// Logs and returns false when the channel is not registered.
bool Schedule(Notification notification);
void CancelAll();
const std::vector<Notification>& Scheduled();
/// Forgets the permission and the channels too.
void Reset();

} // namespace Notifications
} // namespace engine
