/*
 * Holds the codecs for plain values and the untemplated half of those for records and enums.
 * Scalars go through a matching Json accessor, and vectors axis by axis through the codec of their
 * number type. The record functions work on untyped pointers and look up the TypeInfo that does
 * the reading and copying, so the templates in the header need only pass type ids. Text that names
 * no colour or enum member raises JsonError.
 */
#include "engine/base/Codec.hpp"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/base/ColorText.hpp"

namespace engine {
namespace {

constexpr const char* axisNames[] = {"x", "y", "z", "w"};

// Axes that the JSON leaves out keep their values, so a flat scale of [2, 2] does not squash z.
template <class Vector>
void ReadVector(Vector& vector, const Json& json, ReadContext& context) {
    if (json.IsArray() && std::ssize(json.Items()) > Vector::length()) {
        throw JsonError(fmt::format("expected at most {} numbers", Vector::length()));
    }
    for (int axis = 0; axis < Vector::length(); ++axis) {
        // Starts at the whole value, so that a bare number serves every axis: 2 gives (2, 2, 2)
        // for a Vec3.
        const Json* given = &json;
        if (json.IsArray()) {
            given = axis < std::ssize(json.Items()) ? &json.Items()[axis] : nullptr;
        } else if (json.IsObject()) {
            given = json.Find(axisNames[axis]);
        }
        if (given) {
            Codec<typename Vector::value_type>::Read(vector[axis], *given, context);
        }
    }
}

template <class Vector>
Json WriteVector(const Vector& vector) {
    Json json;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        json.Set(axisNames[axis], vector[axis]);
    }
    return json;
}

} // namespace

// As is the Json accessor to read with, Stored the type handed to Json when writing. uint32_t goes
// by way of int64_t, as 4000000000 does not fit an int.
#define SCALAR_CODEC(T, Stored, As)                                 \
    void Codec<T>::Read(T& value, const Json& json, ReadContext&) { \
        value = static_cast<T>(json.As());                          \
    }                                                               \
    Json Codec<T>::Write(const T& value) {                          \
        return static_cast<Stored>(value);                          \
    }

SCALAR_CODEC(bool, bool, AsBool)
SCALAR_CODEC(int, int, AsInt)
SCALAR_CODEC(uint32_t, int64_t, AsInt64)
SCALAR_CODEC(int64_t, int64_t, AsInt64)
void Codec<float>::Read(float& value, const Json& json, ReadContext& context) {
    value = json.AsFloat();
    // Judged on the double, since 1e39, for one, has no finite float.
    if (std::abs(json.AsDouble()) > std::numeric_limits<float>::max()) {
        context.MendNumber(json.AsDouble(), value);
    }
}

Json Codec<float>::Write(const float& value) {
    return value;
}

SCALAR_CODEC(double, double, AsDouble)

#define VECTOR_CODEC(T)                                                     \
    void Codec<T>::Read(T& value, const Json& json, ReadContext& context) { \
        ReadVector(value, json, context);                                   \
    }                                                                       \
    Json Codec<T>::Write(const T& value) {                                  \
        return WriteVector(value);                                          \
    }

VECTOR_CODEC(Vec2)
VECTOR_CODEC(Vec3)
VECTOR_CODEC(Vec4)
VECTOR_CODEC(Vec2i)
VECTOR_CODEC(Vec3i)

void Codec<std::string>::Read(std::string& value, const Json& json, ReadContext&) {
    value = json.IsNull() ? "" : json.AsText();
}

Json Codec<std::string>::Write(const std::string& value) {
    return value;
}

void Codec<Json>::Read(Json& value, const Json& json, ReadContext&) {
    value = json;
}

Json Codec<Json>::Write(const Json& value) {
    return value;
}

void Codec<Color>::Read(Color& value, const Json& json, ReadContext&) {
    const auto color = ParseColor(json.AsText());
    if (!color) {
        throw JsonError(fmt::format("\"{}\" is not a colour", json.AsText()));
    }
    value = *color;
}

Json Codec<Color>::Write(const Color& value) {
    return ColorToText(value);
}

void Codec<Bounds>::Read(Bounds& value, const Json& json, ReadContext& context) {
    ReadVector(value.min, json["min"], context);
    ReadVector(value.max, json["max"], context);
}

Json Codec<Bounds>::Write(const Bounds& value) {
    return Json::Object({{"min", WriteVector(value.min)}, {"max", WriteVector(value.max)}});
}

void codec::ReadRecord(const std::type_info& id, void* record, const Json& json, ReadContext& context) {
    const TypeInfo& type = TypeInfo::Of(id);
    type.Read(record, json, context);
    // The check runs after the read, and only for content, so other JSON may leave required fields
    // out.
    if (context.IsContent()) {
        type.CheckRequired(record, json, context);
    }
}

std::shared_ptr<void> codec::ReadShared(const std::type_info& base, const Json& json, ReadContext& context) {
    // Code walks saved lists without testing each entry, so a damaged save must not yield an empty one.
    if (json.IsNull() && context.IsContent()) {
        return nullptr;
    }
    // The base serves when "type" is missing, unknown or not a kind of the base; an error follows
    // if the type settled on cannot be created. Outside content the name is not followed at all.
    const TypeInfo* type = &TypeInfo::Of(base);
    const TypeInfo* named = json["type"].IsText() ? TypeInfo::Find(json["type"].AsText()) : nullptr;
    Json fields = json;
    if (context.IsContent() && named && named->IsA(base)) {
        type = named;
        // Taken out so that the record's own reading does not meet it.
        fields.Remove("type");
    }
    if (!type->CanCreate()) {
        throw JsonError(fmt::format("\"type\" must name a kind of {}", type->Name()));
    }
    const auto record = type->CreateShared();
    ReadRecord(type->Id(), record.get(), fields, context);
    // The result shares ownership of the whole record but points at its base part, whose address
    // may differ. Callers may therefore cast it straight to a pointer to the base.
    return {record, type->CastTo(base, record.get())};
}

std::shared_ptr<void> codec::CloneShared(const std::type_info& base, const std::type_info& actual,
                                         const void* whole, const CloneMap& clones) {
    // whole must be the start of an object whose exact type is actual, because Copy gets it as a
    // bare pointer.
    const TypeInfo& type = TypeInfo::Of(actual);
    const auto record = type.CreateShared();
    type.Copy(record.get(), whole, clones);
    return {record, type.CastTo(base, record.get())};
}

int codec::ReadEnum(const Json& json, const EnumInfo* info) {
    if (json.IsArray()) {
        int flags = 0;
        for (const Json& flag : json.Items()) {
            // Members of value 1 and 4 listed together give 5; an empty list gives 0.
            flags |= ReadEnum(flag, info);
        }
        return flags;
    }
    // Without an EnumInfo there are no names to look up, so a number is expected.
    if (!json.IsText() || !info) {
        return json.AsInt();
    }
    const auto value = info->ValueOf(json.AsText());
    if (!value) {
        throw JsonError(fmt::format("{} has no member \"{}\"", info->Name(), json.AsText()));
    }
    return *value;
}

} // namespace engine
