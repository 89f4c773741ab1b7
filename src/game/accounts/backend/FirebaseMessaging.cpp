/*
 * Handles push messages and the remote settings of the device's node. WatchDevice fetches both in
 * one loop, hands a changed node to HandleValueChanged and each message to OnMessageReceived, and
 * then waits before it asks again. Messages are logged and may carry cheats for registered
 * devices. Settings end up in the preferences and the analytics user properties.
 */
#include "engine/device/Notifications.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "services/devices/DeviceService.hpp"

namespace trovelle {
namespace {

namespace DeviceService = services::DeviceService;
namespace Preferences = engine::Preferences;
using engine::Json;

constexpr double secondsBetweenNews = 15;

Global<std::string> tokenCM;

// A group without members passes too, since there is nothing in it that isn't a text.
bool IsGroupOfTexts(const Json::Member& group) {
    return group.value.IsObject() && std::ranges::all_of(group.value.Members(), [](const Json::Member& each) {
               return each.value.IsText();
           });
}

void LogUnlessEmpty(std::string_view label, const std::string& text) {
    if (!text.empty()) {
        Log::Info("{}: {}", label, text);
    }
}

/// A remote setting that an earlier version kept at any length is let go: every start reads the preferences
/// whole, and one of 60 MB cost each of them a tenth of a second.
void ForgetOverlongSettings() {
    for (const std::string_view key : FirebaseManager::remoteSettings) {
        const size_t bytes = Preferences::GetString(key).size();
        if (bytes > DeviceService::longestSetting) {
            Log::Warning("The remote setting {} of {} bytes is let go", key, bytes);
            Preferences::DeleteKey(key);
        }
    }
}

} // namespace

const std::string& FirebaseManager::TokenCM() {
    return *tokenCM;
}

void FirebaseManager::InitializeMessaging() {
    // At the start the token is fetched without a toast; only a caller that passes true shows one.
    GetCMToken(false);
    SubscribeNotification(topic);
    Log::Info("Firebase Messaging Initialized");
    engine::Notifications::RequestPermission();
}

void FirebaseManager::GetCMToken(bool showToast) {
    if (!IsEnabled()) {
        return;
    }
    *tokenCM = DeviceService::PushToken();
    if (showToast) {
        engine::Dialogs::Toast("Firebase Cloud Messaging token generated.");
    }
}

void FirebaseManager::SubscribeNotification(const std::string& topic) {
    DeviceService::SetSubscribed(topic, true);
}

void FirebaseManager::UnsubscribeNotification(const std::string& topic) {
    DeviceService::SetSubscribed(topic, false);
}

Task<> FirebaseManager::WatchDevice() {
    // Comes before the loop, so that overlong values are gone before a node is compared with the
    // preferences.
    if (usesDatabase) {
        ForgetOverlongSettings();
    }
    Json knownNode;
    // The player may opt out at any time.
    while (IsEnabled()) {
        if (const auto news = co_await DeviceService::FetchNews()) {
            // The exchange remembers the new node and compares the former one with it, so an
            // unchanged node is not applied again every round. With usesDatabase off, the node is
            // neither remembered nor applied.
            if (usesDatabase && std::exchange(knownNode, news->node) != news->node) {
                HandleValueChanged(news->node);
            }
            // One a frame, since each may carry a cheat, which is applied on the frame.
            for (const services::PushMessage& message : news->messages) {
                engine::Guarded("A push message", [&] { OnMessageReceived(message); });
                co_await engine::NextFrame();
            }
        }
        // Also reached when the fetch brought nothing, so a failed round is tried again after the
        // same pause. The 15 seconds count from the end of a round: ten messages add ten frames to
        // it.
        co_await engine::RealSeconds(secondsBetweenNews);
    }
}

void FirebaseManager::OnMessageReceived(const services::PushMessage& message) {
    // The watch also runs when only the database is in use, and then the messages it brings are
    // ignored.
    if (!usesMessaging) {
        return;
    }
    Log::Info("Received a new message");
    LogUnlessEmpty("title", message.title);
    LogUnlessEmpty("body", message.body);
    LogUnlessEmpty("from", message.from);
    LogUnlessEmpty("link", message.link);
    if (!message.data.empty()) {
        Log::Info("data:");
    }
    for (const auto& [key, value] : message.data) {
        // On a device that isn't registered, the entry is only logged like any other.
        if (key == "cheats" && CheatsManager::IsDeviceRegistered()) {
            const auto counter = message.data.find("cheatCounter");
            CheatsManager::RedeemJSONCheats(value, counter == message.data.end() ? "" : counter->second);
        }
        Log::Info("  {}: {}", key, value);
    }
}

void FirebaseManager::HandleValueChanged(const Json& node) {
    // One value that isn't a text, in whichever group, rejects the whole node before a single
    // preference is written.
    if (!node.IsObject() || !std::ranges::all_of(node.Members(), IsGroupOfTexts)) {
        return;
    }
    for (const auto& [key, value] : node["Firebase"].Members()) {
        // A key outside the list is skipped with a warning, and the rest of the group is still
        // applied.
        if (std::ranges::find(remoteSettings, key) == remoteSettings.end()) {
            Log::Warning("The device's node may not set {}", Json(key).Dump());
        } else if (Preferences::GetString(key, " ") != value.AsText()) {
            Preferences::SetString(key, value.AsText());
            services::AnalyticsLog::SetUserProperty(key, value.AsText());
        }
    }
}

} // namespace trovelle
