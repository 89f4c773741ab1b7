/*
 * Evaluates keyed curves and converts them from and to JSON. ReadKeys settles times, order and
 * eases but leaves each value as Json, which Codec<Curve> then takes as a float.
 */
#include "engine/animation/Curve.hpp"

namespace engine {
namespace {

Ease ReadEase(const Json& json) {
    return static_cast<Ease>(codec::ReadEnum(json.AsText(), &EnumInfoOf(Ease{})));
}

} // namespace

float Curve::Evaluate(float time) const {
    // The first key after the time. Of two keys at the same time the later one therefore holds
    // from that moment, which makes a jump.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == keys.end()) {
        return last.value;
    }
    // Linear from (0, 0) to (2, 10), time 0.5 gives progress 0.25 and value 2.5. It is unclamped
    // because eases such as OutBack go past 1 on their way.
    const float progress = engine::Evaluate(next->ease, InverseLerp(last.time, next->time, time));
    return LerpUnclamped(last.value, next->value, progress);
}

std::vector<AuthoredKey> ReadKeys(const Json& json, Ease defaultEase) {
    // An array that does not start with an array, such as [1, 0, 0], is a single value as well, so
    // at least one key comes back.
    if (!json.IsArray() || json.Items().empty() || !json.Items().front().IsArray()) {
        return {{0, json, defaultEase}};
    }
    std::vector<AuthoredKey> keys;
    for (const Json& key : json.Items()) {
        const std::vector<Json>& parts = key.Items();
        if (parts.size() != 2 && parts.size() != 3) {
            throw JsonError("a key is [time, value] or [time, value, ease]");
        }
        // Equal times pass. Evaluate searches by halves and relies on this order.
        if (!keys.empty() && parts[0].AsFloat() < keys.back().time) {
            throw JsonError("keys must be in the order of time");
        }
        keys.push_back({parts[0].AsFloat(), parts[1], parts.size() == 3 ? ReadEase(parts[2]) : defaultEase});
    }
    return keys;
}

void Codec<Curve>::Read(Curve& value, const Json& json, ReadContext&) {
    if (json.IsText()) {
        value = ReadEase(json);
        return;
    }
    std::vector<Curve::Key> keys;
    for (const AuthoredKey& key : ReadKeys(json, Ease::Linear)) {
        keys.push_back({key.time, key.value.AsFloat(), key.ease});
    }
    value = Curve(std::move(keys));
}

Json Codec<Curve>::Write(const Curve& value) {
    Json json = Json::Array();
    for (const Curve::Key& key : value.Keys()) {
        json.Append(Json::Array({key.time, key.value, EnumName(key.ease)}));
    }
    return json;
}

} // namespace engine
