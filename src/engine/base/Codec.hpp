/*
 * Chooses at compile time how each type is read, written and cloned, by specialising Codec.
 * Containers work through the codec of their elements, so nested types compose, and a type without
 * a specialisation is handled by its TypeInfo. valueTypeOf packs the three operations for one type
 * behind untyped pointers, for code that knows a value just by address. The CloneMap is handed
 * down through nested copies, so that a codec at any depth can use it.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Enum.hpp"
#include "engine/base/Json.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/ReadContext.hpp"

namespace engine {

namespace codec {

// record must point to an object of exactly the type that id names.
void ReadRecord(const std::type_info& id, void* record, const Json& json, ReadContext& context);
/// Makes the record that the JSON describes: of the type that its "type" names, or else of the base itself.
std::shared_ptr<void> ReadShared(const std::type_info& base, const Json& json, ReadContext& context);
std::shared_ptr<void> CloneShared(const std::type_info& base, const std::type_info& actual, const void* whole,
                                  const CloneMap& clones);
/// A number, a member's name, or a list of flags.
int ReadEnum(const Json& json, const EnumInfo* info);

template <class T>
const void* WholeObject(const T& object) {
    // A reference to a base may point into the middle of a derived object; the cast to void gives
    // the address where that object starts. Other types have no run-time type to look up, so their
    // static type is taken as the whole.
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(&object);
    } else {
        return &object;
    }
}

} // namespace codec

template <class T>
constexpr bool isDescribed = requires(const T* record) { MarksDescribed(record); };

/// How a type is read from JSON, written to it and cloned. Unless specialised, it is a described record.
/// A specialisation may leave Copy out, and is then cloned by assignment.
template <class T>
struct Codec {
    static_assert(isDescribed<T>, "needs DESCRIBED, or a Codec (see engine/Describe.hpp)");

    static void Read(T& value, const Json& json, ReadContext& context) {
        codec::ReadRecord(typeid(T), &value, json, context);
    }
    // Goes by the static type T; the shared_ptr codec is the one that looks at the actual type.
    static Json Write(const T& value) { return TypeInfo::Of(typeid(T)).Write(&value); }
    static void Copy(T& to, const T& from, const CloneMap& clones) {
        TypeInfo::Of(typeid(T)).Copy(&to, &from, clones);
    }
};

template <class T>
void CopyValue(T& to, const T& from, [[maybe_unused]] const CloneMap& clones) {
    // Asks whether this Codec has a Copy that fits, so a specialisation opts in by defining one.
    if constexpr (requires { Codec<T>::Copy(to, from, clones); }) {
        Codec<T>::Copy(to, from, clones);
    } else {
        to = from;
    }
}

// The pointers given to these functions must point to a T, as the casts check nothing.
template <class T>
inline constexpr ValueType valueTypeOf = {
    typeid(T),
    [](void* value, const Json& json, ReadContext& context) {
        Codec<T>::Read(*static_cast<T*>(value), json, context);
    },
    [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const CloneMap& clones) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
    },
};

/// Declares a Codec whose Read and Write are defined in a .cpp. Use it in the namespace engine.
#define DECLARE_CODEC(T)                                                    \
    template <>                                                             \
    struct Codec<T> {                                                       \
        static void Read(T& value, const Json& json, ReadContext& context); \
        static Json Write(const T& value);                                  \
    }

// Each must be declared before its first use, or the compiler would take the general Codec and
// stop at its static_assert.
DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(uint32_t);
DECLARE_CODEC(int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Json);
// Vectors are written as {"x":..,"y":..}. Content may also give [x, y], or one number for every axis.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
DECLARE_CODEC(Vec2i);
DECLARE_CODEC(Vec3i);
DECLARE_CODEC(Color);
DECLARE_CODEC(Bounds);

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Json& json, ReadContext&) {
        if constexpr (NamedEnum<E>) {
            value = static_cast<E>(codec::ReadEnum(json, &EnumInfoOf(value)));
        } else {
            value = static_cast<E>(codec::ReadEnum(json, nullptr));
        }
    }
    // Written as a number, which Read takes as well as a name. Renaming a member thus leaves
    // written data readable, while renumbering changes its meaning.
    static Json Write(E value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, ReadContext& context) {
        list.clear();
        for (const Json& item : json.Items()) {
            // Read into a local first, as a std::vector<bool> has no element to point at. The size
            // before the push is the item's index, which names its place.
            T value{};
            context.ReadAt(std::to_string(list.size()), valueTypeOf<T>, &value, item);
            list.push_back(std::move(value));
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json json = Json::Array();
        for (const T& value : list) {
            json.Append(Codec<T>::Write(value));
        }
        return json;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& clones) {
        // to and from must be different lists, since this would empty the source too.
        to.clear();
        for (const T& original : from) {
            T value{};
            CopyValue(value, original, clones);
            to.push_back(std::move(value));
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
        if (json.IsNull()) {
            value.reset();
        } else {
            // emplace starts from a fresh T, so nothing of an earlier value survives in fields the
            // JSON leaves out.
            Codec<T>::Read(value.emplace(), json, context);
        }
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& clones) {
        to.reset();
        if (from) {
            CopyValue(to.emplace(), *from, clones);
        }
    }
};

/// A shared record, which content may make of a derived type by giving its "type".
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, ReadContext& context) {
        value = std::static_pointer_cast<T>(codec::ReadShared(typeid(T), json, context));
    }
    static Json Write(const std::shared_ptr<T>& value) {
        const T* record = value.get();
        return record ? TypeInfo::Of(typeid(*record)).Write(codec::WholeObject(*record)) : Json();
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CloneMap& clones) {
        to.reset();
        if (const T* record = from.get()) {
            // A new record is made for each pointer, so two that shared one record no longer share
            // it after the clone.
            to = std::static_pointer_cast<T>(
                codec::CloneShared(typeid(T), typeid(*record), codec::WholeObject(*record), clones));
        }
    }
};

/// A map with text keys as a JSON object.
template <class Map, class T>
struct MapCodec {
    static void Read(Map& map, const Json& json, ReadContext& context) {
        for (const auto& [key, value] : json.Members()) {
            // Entries the JSON does not name stay, unlike in a list, and one that it names is read
            // over its present value.
            context.ReadAt(key, valueTypeOf<T>, &map[key], value);
        }
    }
    static Json Write(const Map& map) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) {
            json.Set(key, Codec<T>::Write(value));
        }
        return json;
    }
    static void Copy(Map& to, const Map& from, const CloneMap& clones) {
        // Here old entries do go, so the clone has the same keys as from.
        to = Map();
        for (const auto& [key, value] : from) {
            CopyValue(to[key], value, clones);
        }
    }
};

template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> : MapCodec<std::map<std::string, T, Compare>, T> {};

} // namespace engine
