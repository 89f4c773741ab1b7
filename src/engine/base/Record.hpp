#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Codec.hpp"
#include "engine/base/Log.hpp"

namespace engine {

/// A described record, or a list of them, as JSON text: fields in order, enums as numbers.
template <class T>
std::string ToJson(const T& record, int indent = 0) {
    return Codec<T>::Write(record).Dump(indent);
}

/// Absent members keep their defaults and unknown ones are ignored. Throws JsonError on a bad value.
template <class T>
T ReadJson(const Json& json, ReadContext& context) {
    T record{};
    Codec<T>::Read(record, json, context);
    return record;
}

template <class T>
T ReadJson(const Json& json) {
    ReadContext context;
    return ReadJson<T>(json, context);
}

/// Empty text gives no record; bad text throws JsonError. The context tells what was mended as it was read.
template <class T>
std::optional<T> FromJson(std::string_view text, ReadContext& context) {
    if (text.find_first_not_of(" \t\r\n") == text.npos) {
        return std::nullopt;
    }
    return ReadJson<T>(Json::Parse(text), context);
}

template <class T>
std::optional<T> FromJson(std::string_view text) {
    ReadContext context;
    return FromJson<T>(text, context);
}

/// Like FromJson, but bad text is logged as an error and gives no record.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<T>(text);
    } catch (const JsonError& error) {
        Log::Error("Unreadable {}: {}", TypeInfo::NameOf(typeid(T)), error.what());
        return std::nullopt;
    }
}

} // namespace engine
