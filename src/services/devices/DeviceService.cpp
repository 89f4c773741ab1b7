#include "services/devices/DeviceService.hpp"

#include "engine/base/Encoding.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"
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
    const JsonReply reply = co_await JsonCall(service, "/devices/news", device);
    if (!reply.Succeeded() || !reply.body["messages"].IsArray()) {
        Log::Error("No news for this device: {}", reply.error);
        co_return std::nullopt;
    }
    if (reply.body["taken"] == Json(true) && TakeFreshId()) {
        co_return co_await FetchNews();
    }
    News news{.node = reply.body["node"]};
    std::ranges::transform(reply.body["messages"].Items(), std::back_inserter(news.messages), ReadMessage);
    co_return news;
}

} // namespace services
