#include "services/devices/DeviceService.hpp"

#include <mutex>
#include <ranges>
#include <set>

#include "engine/base/Encoding.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Http.hpp"
#include "engine/device/Preferences.hpp"
#include "services/Hosts.hpp"
#include "services/JsonCall.hpp"
#include "services/accounts/PrivateFile.hpp"
#include "services/devices/InstallProof.hpp"

namespace services {
namespace {

using namespace engine;

constexpr const char* service = "devices";
constexpr std::string_view topicsKey = "PushTopics";
constexpr const char* keyFile = "device.json";
constexpr size_t keyBytes = 32;
// The node is a few groups of a few settings each; thousands of them would take the frame that compares and
// applies them, each 15 seconds.
constexpr size_t mostSettings = 100;
// A data message carries a cheat of at most 64 KB and its name, and a few lines of words.
constexpr size_t mostDataEntries = 64;
constexpr size_t mostMessageBytes = (64 + 8) << 10;
// A hundred such messages and the node, with room to spare: news of tens of megabytes, asked for every 15
// seconds, took four times their bytes while they were read.
constexpr size_t mostNewsBytes = 16 << 20;
// Of a setting's name that is too long, in the log.
constexpr size_t quotedBytes = 64;

// Refusals already logged, of as many kinds as a host may think up, a line each.
constexpr size_t mostRefusalsNoted = 256;

Global<std::string> deviceKey;
// Once a start at most, so that an answer that always says the id is taken does not change it again and
// again.
Global<bool> idRenewed;

/// Shows the service that the news it gives are this install's: the device's id is no secret, and the
/// support screen shows it. Made once, at random.
const std::string& DeviceKey() {
    if (!deviceKey->empty()) {
        return *deviceKey;
    }
    const Json stored = PrivateFile::Read(keyFile)["key"];
    *deviceKey = stored.IsText() ? stored.AsText() : "";
    if (deviceKey->empty()) {
        *deviceKey = ToHex(SecureRandomBytes(keyBytes));
        PrivateFile::Write(keyFile, Json::Object({{"key", *deviceKey}}));
    }
    return *deviceKey;
}

/// Whether the line is not yet among those logged. The news are read on another thread.
bool IsNew(const std::string& line) {
    static std::mutex guard;
    static std::set<std::string> noted;
    const std::scoped_lock lock(guard);
    if (noted.contains(line)) {
        return false;
    }
    if (noted.size() < mostRefusalsNoted) {
        noted.insert(line);
    }
    return true;
}

/// The news are asked for every 15 seconds, and a host that answers the same refused node or message each
/// time would fill the log with the same line: a refusal is logged the first time it is met.
template <class... Args>
void WarnOnce(fmt::format_string<Args...> format, Args&&... args) {
    if (const std::string line = fmt::vformat(format, fmt::make_format_args(args...)); IsNew(line)) {
        Log::Warning("{}", line);
    }
}

std::vector<std::string> Topics() {
    return Split(Preferences::GetString(topicsKey), ',', EmptyParts::Remove);
}

std::string TextOf(const Json& json) {
    return json.IsText() ? json.AsText() : json.IsNull() ? "" : json.Dump();
}

PushMessage ReadMessage(const Json& json) {
    PushMessage message{TextOf(json["title"]), TextOf(json["body"]), TextOf(json["from"]),
                        TextOf(json["link"])};
    if (json["data"].IsObject()) {
        for (const auto& [key, value] : json["data"].Members()) {
            message.data[key] = TextOf(value);
        }
    }
    return message;
}

bool IsGroupOfTexts(const Json::Member& group) {
    return group.value.IsObject() && std::ranges::all_of(group.value.Members(), [](const Json::Member& each) {
               return each.value.IsText();
           });
}

/// A group counts as a setting too: thousands of empty ones would cost as much.
size_t SettingsIn(const Json& node) {
    size_t settings = node.Members().size();
    for (const Json::Member& group : node.Members()) {
        settings += group.value.Members().size();
    }
    return settings;
}

bool HasShortName(const Json::Member& group) {
    return group.key.size() <= DeviceService::longestSetting;
}

bool IsShort(const Json::Member& setting) {
    if (setting.key.size() <= DeviceService::longestSetting &&
        setting.value.AsText().size() <= DeviceService::longestSetting) {
        return true;
    }
    WarnOnce("The device's node would set {} to {} bytes; a setting holds at most {}",
             Json(Shortened(setting.key, quotedBytes)).Dump(), setting.value.AsText().size(),
             DeviceService::longestSetting);
    return false;
}

/// The node without the settings that are too long to keep; none, with a line in the log, when it is not
/// groups of text settings, or more of them than any use needs.
Json ReadNode(const Json& node) {
    if (node.IsNull()) {
        return node;
    }
    if (!node.IsObject() || !std::ranges::all_of(node.Members(), IsGroupOfTexts)) {
        WarnOnce("The device's node is not groups of text settings, and is not applied");
        return Json();
    }
    if (SettingsIn(node) > mostSettings || !std::ranges::all_of(node.Members(), HasShortName)) {
        WarnOnce(
            "The device's node of {} groups and settings is not applied; it may hold {}, each named "
            "in at most {} bytes",
            SettingsIn(node), mostSettings, DeviceService::longestSetting);
        return Json();
    }
    Json read = Json::Object();
    for (const auto& [name, settings] : node.Members()) {
        Json& group = read.Set(name, Json::Object());
        for (const Json::Member& setting : settings.Members()) {
            if (IsShort(setting)) {
                group.Set(setting.key, setting.value);
            }
        }
    }
    return read;
}

size_t BytesOf(const PushMessage& message) {
    size_t bytes = message.title.size() + message.body.size() + message.from.size() + message.link.size();
    for (const auto& [key, value] : message.data) {
        bytes += key.size() + value.size();
    }
    return bytes;
}

/// Each of the messages is logged, and some run a cheat, on a frame of their own; one of megabytes, or of
/// countless entries, held that frame for up to a second.
std::optional<PushMessage> ReadSmallMessage(const Json& json) {
    const Json& data = json["data"];
    const size_t entries = data.IsObject() ? data.Members().size() : 0;
    if (entries > mostDataEntries) {
        WarnOnce("A message of {} data entries is left out; a message holds at most {}", entries,
                 mostDataEntries);
        return std::nullopt;
    }
    PushMessage message = ReadMessage(json);
    if (BytesOf(message) > mostMessageBytes) {
        WarnOnce("A message of {} bytes is left out; a message holds at most {}", BytesOf(message),
                 mostMessageBytes);
        return std::nullopt;
    }
    return message;
}

std::vector<PushMessage> ReadMessages(const Json& messages) {
    const std::vector<Json>& all = messages.Items();
    if (all.size() > DeviceService::mostMessages) {
        WarnOnce("News of {} messages: the first {} are taken", all.size(), DeviceService::mostMessages);
    }
    std::vector<PushMessage> read;
    for (const Json& json : all | std::views::take(DeviceService::mostMessages)) {
        if (auto message = ReadSmallMessage(json)) {
            read.push_back(std::move(*message));
        }
    }
    return read;
}

} // namespace

std::string DeviceService::PushToken() {
    return ToHex(Sha256("push " + DeviceKey()));
}

std::string DeviceService::InstallProof() {
    return services::InstallProof(DeviceKey());
}

std::string DeviceService::SignInProof() {
    return ToHex(Sha256("sign-in " + DeviceKey()));
}

bool DeviceService::TakeFreshId() {
    if (std::exchange(*idRenewed, true)) {
        return false;
    }
    const std::string taken = Device::Facts().uniqueId;
    Log::Warning("The device id {} is another install's; this one takes the id {}", taken,
                 Device::RenewUniqueId());
    return true;
}

void DeviceService::SetSubscribed(const std::string& topic, bool subscribed) {
    std::vector<std::string> topics = Topics();
    std::erase(topics, topic);
    if (subscribed) {
        topics.push_back(topic);
    }
    Preferences::SetString(topicsKey, Join(topics, ","));
}

Task<std::optional<DeviceService::News>> DeviceService::FetchNews() {
    if (!Hosts::IsAwake(service) || Device::IsInAirplaneMode()) {
        co_return std::nullopt;
    }
    Json topics = Json::Array();
    for (const std::string& topic : Topics()) {
        topics.Append(topic);
    }
    const Json device = Json::Object({{"deviceId", Device::Facts().uniqueId},
                                      {"key", DeviceKey()},
                                      {"token", PushToken()},
                                      {"topics", topics}});
    JsonReply reply = co_await JsonCall(service, "/devices/news", device, {}, mostNewsBytes);
    if (!reply.Succeeded() || !reply.body["messages"].IsArray()) {
        Log::Error("No news for this device: {}", reply.error);
        co_return std::nullopt;
    }
    if (reply.body["taken"] == Json(true) && TakeFreshId()) {
        co_return co_await FetchNews();
    }
    // Read off the frame, since whoever answers may send megabytes; the answer is let go as it is, off the
    // frame too.
    auto answer = std::make_shared<const JsonReply>(std::move(reply));
    auto news = std::make_shared<News>();
    co_await Http::OffFrame([answer, news] {
        news->node = ReadNode(answer->body["node"]);
        news->messages = ReadMessages(answer->body["messages"]);
    });
    co_return std::move(*news);
}

} // namespace services
