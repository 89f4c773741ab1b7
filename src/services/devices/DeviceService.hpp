#pragma once

#include <optional>

#include "engine/base/Json.hpp"
#include "engine/base/OrderedMap.hpp"
#include "engine/scene/Task.hpp"

namespace services {

/// A message that was pushed to this device.
struct PushMessage {
    std::string title;
    std::string body;
    std::string from;
    std::string link;
    engine::OrderedMap<std::string, std::string> data;
};

/// Push messages and the device's node. A desktop is not reached from outside, so it asks for its news.
namespace DeviceService {

/// The messages of one answer: each takes lines of the log, and some a cheat, so the server hands them on
/// that many at a time, and the game takes no more.
constexpr size_t mostMessages = 100;
/// The bytes of a setting's name or value in the node. Its settings are a few short texts, kept among the
/// preferences, which every start reads whole.
constexpr size_t longestSetting = 256;

/// What has come for this device since it last asked: its node and the push messages.
struct News {
    /// Null when it has no value. Groups of settings, no more than some dozens, each a text of at most
    /// `longestSetting`.
    engine::Json node;
    std::vector<PushMessage> messages;
};

/// The address at which this device takes messages.
std::string PushToken();
/// Shows another service that a request is this install's (`InstallProof`).
std::string InstallProof();
/// Shows the sign-in service which install asks. It is another digest of the same key, so that it opens
/// nothing at the testers' service, should the two live on different hosts.
std::string SignInProof();
/// For a service that answers that another install has the device's id: whoever read the id and took it
/// first, or this install before it lost its key. A fresh id is this install's own from its next request,
/// so that it is not refused for good. False, and nothing changes, when it has had a fresh one since the
/// game started: an answer that always says so does not change the id again and again.
bool TakeFreshId();
/// It lasts over restarts. The service learns of it with the next `FetchNews`.
void SetSubscribed(const std::string& topic, bool subscribed);

/// None when the service fails, and when it is the game's own server and that has not been started.
engine::Task<std::optional<News>> FetchNews();

} // namespace DeviceService
} // namespace services
