/*
 * Keeps permission, channels and scheduled notifications in one shared state, and writes requests
 * to the device's record. A channel must be registered before anything is scheduled on it;
 * permission is not checked there.
 */
#include "engine/device/Notifications.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"

#include <map>

namespace engine::Notifications {
namespace {

struct State {
    bool permitted = false;
    std::map<std::string, NotificationChannel> channels;
    std::vector<Notification> scheduled;
};

State state;

} // namespace

bool HasPermission() {
    return state.permitted;
}

void RequestPermission() {
    Device::Record("ask-permission notifications");
    state.permitted = true;
}

void RegisterChannel(NotificationChannel channel) {
    // The slot is found before the move empties the id; registering an id again replaces its
    // channel.
    NotificationChannel& slot = state.channels[channel.id];
    slot = std::move(channel);
}

bool Schedule(Notification notification) {
    if (!state.channels.contains(notification.channelId)) {
        Log::Error("The notification channel \"{}\" is not registered", notification.channelId);
        return false;
    }
    // Recorded first, because the move below takes the texts away.
    Device::Record(
        Format("notify {0} {1:s} {2}", notification.channelId, notification.fireTime, notification.text));
    state.scheduled.push_back(std::move(notification));
    return true;
}

void CancelAll() {
    Device::Record("cancel-notifications");
    state.scheduled.clear();
}

const std::vector<Notification>& Scheduled() {
    return state.scheduled;
}

void Reset() {
    // Drops the scheduled ones too, with no cancellation recorded.
    state = {};
}

} // namespace engine::Notifications
