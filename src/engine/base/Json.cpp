/*
 * Holds a JSON value as a kind plus one field for each sort of content, and leaves the text format
 * to the nlohmann library. Parsing lets the library build its own tree, which FromLibrary then
 * copies into this type; Dump and equality go the other way through ToLibrary. The library's parse
 * errors are rethrown as JsonError, which Expect also throws when a value is asked for as the
 * wrong kind.
 */
#include "engine/base/Json.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using LibraryJson = nlohmann::ordered_json;

// Conversion recurses, so text from outside must not choose the depth.
constexpr int deepestNesting = 200;

Json FromLibrary(const LibraryJson& source, int depth) {
    // The root is at depth 0, so a value 200 levels below it passes and one at 201 throws.
    if (depth > deepestNesting) {
        throw JsonError("nested too deeply");
    }
    if (source.is_array()) {
        Json array = Json::Array();
        for (const auto& item : source) {
            array.Append(FromLibrary(item, depth + 1));
        }
        return array;
    }
    if (source.is_object()) {
        Json object = Json::Object();
        for (const auto& [key, value] : source.items()) {
            object.Set(key, FromLibrary(value, depth + 1));
        }
        return object;
    }
    if (source.is_string()) {
        return source.get<std::string>();
    }
    if (source.is_number()) {
        return source.is_number_float() ? Json(source.get<double>()) : Json(source.get<int64_t>());
    }
    return source.is_boolean() ? Json(source.get<bool>()) : Json();
}

LibraryJson ToLibrary(const Json& source) {
    // Starts as null, which is what the Null case returns. Scalars return at once; only the
    // containers fill it.
    LibraryJson result;
    switch (source.GetKind()) {
        case Json::Kind::Null:
            break;
        case Json::Kind::Bool:
            return source.AsBool();
        case Json::Kind::Integer:
            return source.AsInt64();
        case Json::Kind::Real:
            return source.AsDouble();
        case Json::Kind::Text:
            return source.AsText();
        case Json::Kind::Array:
            result = LibraryJson::array();
            for (const Json& item : source.Items()) {
                result.push_back(ToLibrary(item));
            }
            break;
        case Json::Kind::Object:
            result = LibraryJson::object();
            for (const auto& [key, value] : source.Members()) {
                result[key] = ToLibrary(value);
            }
            break;
    }
    return result;
}

} // namespace

Json::Json() = default;
// A bool shares the integer field, as 0 or 1, and only the kind tells it from a number.
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
Json::Json(int value) : kind(Kind::Integer), integer(value) {}
Json::Json(int64_t value) : kind(Kind::Integer), integer(value) {}
// Through its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value)
    : Json(nlohmann::json::parse(std::isfinite(value) ? fmt::format("{}", value) : "0").get<double>()) {}
// Unlike the float constructor, this keeps infinity and NaN, which the library writes as null.
Json::Json(double value) : kind(Kind::Real), real(value) {}
Json::Json(const char* value) : kind(Kind::Text), text(value) {}
Json::Json(std::string value) : kind(Kind::Text), text(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the argument by value means it is complete before anything here changes, so a value can
// be assigned from one of its own items or members.
Json& Json::operator=(Json other) noexcept {
    kind = other.kind;
    integer = other.integer;
    real = other.real;
    text = std::move(other.text);
    items = std::move(other.items);
    members = std::move(other.members);
    return *this;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.kind = Kind::Array;
    array.items = items;
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.kind = Kind::Object;
    object.members = members;
    return object;
}

Json Json::Parse(std::string_view text) {
    try {
        // The flags make the library throw on bad text and skip comments.
        return FromLibrary(LibraryJson::parse(text, nullptr, true, true), 0);
    } catch (const LibraryJson::exception& error) {
        // The library's messages begin with a bracketed id, such as
        // "[json.exception.parse_error.101] "; only what follows it is kept.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

Json Json::ParseBounded(std::string_view text, size_t mostValues, int deepest, size_t mostMembers) {
    using Event = LibraryJson::parse_event_t;
    size_t values = 0;
    // The members so far of each object being read, the innermost last.
    std::vector<size_t> members;
    // Thrown from within the parser, so that it stops where the bound is passed rather than at the end.
    const auto bound = [&](int depth, Event event, LibraryJson&) {
        // Containers count as values too, and keys do not: [1, 2] counts 3 and {"a": 1} counts 2.
        if (event == Event::value || event == Event::object_start || event == Event::array_start) {
            ++values;
        }
        if (event == Event::object_start) {
            members.push_back(0);
        } else if (event == Event::object_end && !members.empty()) {
            // Back to the enclosing object, whose count goes on where it stopped. Keys are counted
            // as they are read, so a repeated key counts again.
            members.pop_back();
        } else if (event == Event::key && !members.empty() && ++members.back() > mostMembers) {
            throw JsonError("holds an object of too many members");
        }
        if (values > mostValues) {
            throw JsonError("holds too many values");
        }
        // With a deepest of 1, [1] passes, but in [[1]] the number lies at depth 2 and is refused.
        if (depth > deepest) {
            throw JsonError("nested too deeply");
        }
        return true;
    };
    try {
        // The fixed limit in FromLibrary still applies, however large the caller's bound. A
        // JsonError from the bound is no library exception, so it passes the handler below
        // unchanged.
        return FromLibrary(LibraryJson::parse(text, bound, true, true), 0);
    } catch (const LibraryJson::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // An indent of -1 puts all on one line. Bytes that are not valid UTF-8 are written as the
    // replacement character; by default the library would throw, even while Expect is composing
    // its message.
    return ToLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false, LibraryJson::error_handler_t::replace);
}

void Json::Expect(bool holds, std::string_view expected) const {
    constexpr size_t longestQuote = 60;
    // The value is dumped only on failure, so a check that holds costs no conversion.
    if (!holds) {
        throw JsonError(fmt::format("expected {}, found {}", expected, Dump().substr(0, longestQuote)));
    }
}

bool Json::AsBool() const {
    Expect(IsBool(), "true or false");
    return integer != 0;
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    Expect(std::in_range<int>(value), "a 32-bit number");
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    constexpr double largestExact = 9e15;
    // A real without a fraction passes: 3.0 gives 3, while 3.5, NaN and infinity fall through and
    // throw. The limit lies just under 2^53, beyond which a double can no longer hold every whole
    // number.
    if (kind == Kind::Real && real == std::trunc(real) && std::abs(real) < largestExact) {
        return static_cast<int64_t>(real);
    }
    Expect(kind == Kind::Integer, "a whole number");
    return integer;
}

double Json::AsDouble() const {
    Expect(IsNumber(), "a number");
    return kind == Kind::Real ? real : static_cast<double>(integer);
}

// A number beyond what a float holds is the largest that it does, rather than infinite, which no sum
// survives.
float Json::AsFloat() const {
    constexpr double most = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsDouble(), -most, most));
}

const std::string& Json::AsText() const {
    Expect(IsText(), "a text");
    return text;
}

std::string Json::TakeText() {
    Expect(IsText(), "a text");
    // The kind stays Text, so a later AsText gives an empty string and does not throw.
    return std::exchange(text, {});
}

const std::vector<Json>& Json::Items() const {
    Expect(IsArray() || IsNull(), "a list");
    return items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(IsObject() || IsNull(), "an object");
    return members;
}

const Json* Json::Find(std::string_view key) const {
    // No test of the kind is needed: anything but an object has no members, so the search finds
    // nothing.
    for (const Member& member : members) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null for every miss, so lookups can be chained: value["a"]["b"] is null even when
    // "a" is absent.
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

Json& Json::Set(std::string_view key, Json value) {
    Expect(IsObject() || IsNull(), "an object");
    kind = Kind::Object;
    for (Member& member : members) {
        if (member.key == key) {
            // A replaced member keeps its place in the order.
            return member.value = std::move(value);
        }
    }
    members.push_back({std::string(key), std::move(value)});
    // The reference points into the vector, so adding another member may leave it dangling. The
    // one from Append has the same limit.
    return members.back().value;
}

void Json::Remove(std::string_view key) {
    // An object that loses its last member stays an object and does not turn into null.
    std::erase_if(members, [key](const Member& member) { return member.key == key; });
}

Json& Json::Append(Json item) {
    Expect(IsArray() || IsNull(), "a list");
    kind = Kind::Array;
    return items.emplace_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // By the library's rules, 1 equals 1.0, and objects with the same members in another order
    // differ.
    return ToLibrary(*this) == ToLibrary(other);
}

} // namespace engine
