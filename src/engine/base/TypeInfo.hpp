#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class CloneMap;
class EnumInfo;
class Json;
class ReadContext;

/// What a text field names, so that validation can look it up. The game adds kinds of its own.
struct AssetKind {
    std::string_view name;

    static const AssetKind Asset;
    static const AssetKind Picture;
    static const AssetKind Sound;
    static const AssetKind Text;
};

inline constexpr AssetKind AssetKind::Asset{"asset"};
inline constexpr AssetKind AssetKind::Picture{"picture"};
inline constexpr AssetKind AssetKind::Sound{"sound"};
inline constexpr AssetKind AssetKind::Text{"text"};

/// How to handle a value of some type through an untyped pointer.
struct ValueType {
    const std::type_info& id;
    void (*read)(void* value, const Json& json, ReadContext& context);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, const CloneMap& clones);
};

/// One described field of a type.
class FieldInfo {
public:
    using ErasedMember = char FieldInfo::*;

    /// Content must give this field a value.
    FieldInfo& Required();
    /// The text, or each text of the list, names something that must exist.
    FieldInfo& Names(AssetKind kind);
    /// The int counts something, so it is never below nothing: less, read from a text that anyone may have
    /// written (an old save, a cheat, a kept copy), is taken as 0 and told to the context.
    FieldInfo& Count();
    /// The int, or the enumeration's value, is an id or a kind that only lies between least and most: one
    /// beyond, read from a text that anyone may have written, makes the text unreadable, as a value of the
    /// wrong type does, since nothing could be done with it.
    FieldInfo& Within(int least, int most);
    /// The enumeration's value is one of its members, and any other makes the text unreadable.
    FieldInfo& Member();
    /// The list of ints holds each once, as the game writes it: a repeat, read from a text that anyone may
    /// have written, is dropped and told to the context.
    FieldInfo& Once();
    /// The list of records, or of shared records, holds one entry of each key, as the game writes it: a later
    /// entry of a key already held, read from a text that anyone may have written, is dropped and told to the
    /// context. Whatever looks an entry up by its key finds the first anyway, while screens that list them
    /// all would lay out each repeat.
    template <class Entry, class Key>
    FieldInfo& OnceBy(Key Entry::* key);
    /// Why the value that the field now holds cannot be, or empty.
    std::string Refusal(const void* value) const;

    std::string_view name;
    const ValueType* valueType = nullptr;
    ErasedMember member = nullptr;
    void* (*access)(void* owner, ErasedMember member) = nullptr;
    bool required = false;
    bool count = false;
    /// Drops a list's repeats and says how many there were; empty where the list may hold any.
    std::function<size_t(void* list)> dropRepeats;
    bool bounded = false;
    int least = 0;
    int most = 0;
    /// Of an enumeration's field; only then is the value taken as an int.
    const EnumInfo* members = nullptr;
    bool membersOnly = false;
    AssetKind names;
};

/// Keeps the first entry of each key, in order, and says how many it dropped. An entry of no key (a null
/// record) is no repeat.
template <class List, class KeyOf>
size_t DropRepeats(List& list, KeyOf keyOf) {
    using Key = std::remove_cvref_t<decltype(*keyOf(list.front()))>;
    std::set<Key> seen;
    const auto repeats = std::ranges::remove_if(list, [&](const auto& entry) {
        const auto* key = keyOf(entry);
        return key && !seen.insert(*key).second;
    });
    const auto dropped = static_cast<size_t>(repeats.size());
    list.erase(repeats.begin(), repeats.end());
    return dropped;
}

template <class Entry, class Key>
FieldInfo& FieldInfo::OnceBy(Key Entry::* key) {
    using Shared = std::shared_ptr<Entry>;
    if (valueType->id == typeid(std::vector<Entry>)) {
        dropRepeats = [key](void* list) {
            return DropRepeats(*static_cast<std::vector<Entry>*>(list),
                               [key](const Entry& entry) { return &(entry.*key); });
        };
    } else if (valueType->id == typeid(std::vector<Shared>)) {
        dropRepeats = [key](void* list) {
            return DropRepeats(*static_cast<std::vector<Shared>*>(list),
                               [key](const Shared& entry) { return entry ? &(*entry.*key) : nullptr; });
        };
    } else {
        throw std::logic_error(std::string(name) + " is no list of such records");
    }
    return *this;
}

/// A parameter of a described method.
struct ParameterInfo {
    const ValueType* valueType = nullptr;
    std::shared_ptr<void> (*create)() = nullptr;
};

/// One described method: content, flowcharts and cheats call it by name.
struct MethodInfo {
    std::string_view name;
    std::vector<ParameterInfo> parameters;
    bool isStatic = false;
    /// Takes the object as the type that declares the method, and one pointer for each parameter.
    std::function<void(void* owner, std::span<void* const> arguments)> invoke;
    const std::type_info* ownerType = nullptr;
};

/// A field of one particular object.
struct BoundField {
    const FieldInfo* info = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return info != nullptr; }

    /// Null unless the field is exactly a T.
    template <class T>
    T* As() const {
        return info && info->valueType->id == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

/// The description of a class or record. Every `object` below points at exactly this type.
class TypeInfo {
public:
    struct Registration {
        std::string_view name;
        const std::type_info* id = nullptr;
        const std::type_info* baseId = nullptr;
        void* (*toBase)(void*) = nullptr;
        void* (*create)() = nullptr;
        void (*destroy)(void*) = nullptr;
        void (*describe)(TypeInfo&) = nullptr;
    };

    static bool Register(const Registration& registration);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    /// Throws when the type has no DESCRIBE.
    static const TypeInfo& Of(const std::type_info& id);
    /// In the order of their names.
    static std::vector<const TypeInfo*> All();
    /// A readable name for any type, described or not.
    static std::string NameOf(const std::type_info& id);

    std::string_view Name() const { return registration.name; }
    const std::type_info& Id() const { return *registration.id; }
    const TypeInfo* Base() const;
    bool IsA(const std::type_info& id) const;
    /// The same object as one of its described bases; null when that is not among them.
    void* CastTo(const std::type_info& id, void* object) const;

    bool CanCreate() const { return registration.create != nullptr; }
    /// The caller owns the result. Throws for an abstract type.
    void* Create() const;
    std::shared_ptr<void> CreateShared() const;

    /// Those of the bases first, each in the order of describing.
    std::vector<BoundField> Fields(void* object) const;
    BoundField FindField(void* object, std::string_view name) const;
    /// For when there is no object yet.
    const FieldInfo* FindFieldInfo(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    void Read(void* object, const Json& json, ReadContext& context) const;
    void CheckRequired(void* object, const Json& given, ReadContext& context) const;
    Json Write(const void* object) const;
    void Copy(void* to, const void* from, const CloneMap& clones) const;

    FieldInfo& AddField(const FieldInfo& field);
    void AddMethod(MethodInfo method);

private:
    static const TypeInfo* Described(TypeInfo* type);

    Registration registration;
    bool described = false;
    mutable const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

} // namespace engine
