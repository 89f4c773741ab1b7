/*
 * Converts dates, lengths of time and GUIDs to and from JSON text, with one parsing helper behind
 * the three reads.
 */
#include "engine/base/ValueCodecs.hpp"

#include "engine/base/Text.hpp"

namespace engine {
namespace {

// Parses before the caller assigns, so a text that fails leaves the caller's value as it was. The
// JsonError quotes the text: "soon" read as a Guid gives "soon" is not a GUID.
template <class T>
T ReadParsed(const Json& json, std::string_view expected) {
    if (json.IsNull() || json.AsText().empty()) {
        return T();
    }
    const std::optional<T> value = T::Parse(json.AsText());
    if (!value) {
        throw JsonError(Format("\"{0}\" is not {1}", json.AsText(), expected));
    }
    return *value;
}

} // namespace

void Codec<DateTime>::Read(DateTime& value, const Json& json, ReadContext&) {
    value = ReadParsed<DateTime>(json, "a date such as 2026-03-02T10:00:00");
}

Json Codec<DateTime>::Write(const DateTime& value) {
    return value.ToString("o");
}

void Codec<TimeSpan>::Read(TimeSpan& value, const Json& json, ReadContext&) {
    value = ReadParsed<TimeSpan>(json, "a length of time such as 1.12:30:00");
}

Json Codec<TimeSpan>::Write(const TimeSpan& value) {
    return value.ToString();
}

void Codec<Guid>::Read(Guid& value, const Json& json, ReadContext&) {
    value = ReadParsed<Guid>(json, "a GUID");
}

Json Codec<Guid>::Write(const Guid& value) {
    return value.ToString();
}

} // namespace engine
