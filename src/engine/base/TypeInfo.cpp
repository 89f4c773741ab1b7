/*
 * Keeps a registry of described types and uses the descriptions to create, read, write and copy
 * objects through untyped pointers. Register only stores a type; its description runs when Find or
 * All first hands it out, and AddField and AddMethod fill in its members. Lookups then combine a
 * type with its bases, converting the object pointer at each step up. Read goes by the members of
 * the JSON, Write and Copy by the fields.
 */
#include "engine/base/TypeInfo.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/base/Enum.hpp"
#include "engine/base/Json.hpp"
#include "engine/base/ReadContext.hpp"

namespace engine {
namespace {

struct Registry {
    // The values keep their addresses as the map grows, so byName and the cached bases can point
    // at them.
    std::unordered_map<std::type_index, TypeInfo> byId;
    // Records in different namespaces may share a name; only asking for it by name is then an error.
    std::multimap<std::string_view, TypeInfo*> byName;
};

Registry& Types() {
    // Made on first use, so types can register during static initialization in whatever order, and
    // never destroyed, so it still exists while other statics are torn down.
    static auto& registry = *new Registry;
    return registry;
}

void NoteNames(AssetKind kind, const Json& json, ReadContext& context) {
    // An empty text names nothing. Lists are searched to whatever depth, and other JSON is passed
    // over.
    if (json.IsText() && !json.AsText().empty()) {
        context.NoteName(kind, json.AsText());
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            NoteNames(kind, item, context);
        }
    }
}

} // namespace

FieldInfo& FieldInfo::Required() {
    required = true;
    return *this;
}

FieldInfo& FieldInfo::Names(AssetKind kind) {
    names = kind;
    return *this;
}

FieldInfo& FieldInfo::Count() {
    count = true;
    return *this;
}

FieldInfo& FieldInfo::Within(int least, int most) {
    // Refusal reads the value as an int, so a field of another type is turned away here, when the
    // description runs.
    if (valueType->id != typeid(int) && !members) {
        throw std::logic_error(fmt::format("{} is neither an int nor an enumeration", name));
    }
    bounded = true;
    this->least = least;
    this->most = most;
    return *this;
}

FieldInfo& FieldInfo::Member() {
    if (!members) {
        throw std::logic_error(fmt::format("{} is no enumeration, so it has no members", name));
    }
    membersOnly = true;
    return *this;
}

FieldInfo& FieldInfo::Once() {
    if (valueType->id != typeid(std::vector<int>)) {
        throw std::logic_error(fmt::format("{} is no list of ints", name));
    }
    // Read calls this once the list is filled, and reports the number it returns if that is not 0.
    dropRepeats = [](void* list) {
        return DropRepeats(*static_cast<std::vector<int>*>(list), [](const int& value) { return &value; });
    };
    return *this;
}

std::string FieldInfo::Refusal(const void* value) const {
    if (!bounded && !membersOnly) {
        return "";
    }
    const int number = *static_cast<const int*>(value);
    // Both bounds are themselves allowed. With Within(1, 5), a 7 is refused as "above 5".
    if (bounded && (number < least || number > most)) {
        return fmt::format("{} cannot be {}, which is {} {}", name, number,
                           number < least ? "below" : "above", number < least ? least : most);
    }
    if (membersOnly && !members->Holds(number)) {
        return fmt::format("{} cannot be {}, which is no {}", name, number, members->Name());
    }
    return "";
}

bool TypeInfo::Register(const Registration& registration) {
    TypeInfo& type = Types().byId[*registration.id];
    type.registration = registration;
    // The map holds only a view of the name, so the characters must live as long as the registry.
    Types().byName.emplace(registration.name, &type);
    return true;
}

// Descriptions run on first use, when every static that they might touch exists.
const TypeInfo* TypeInfo::Described(TypeInfo* type) {
    // The flag is set before the description runs, so a description that looks up its own type
    // gets it back as far as it is filled in, instead of starting again without end.
    if (!std::exchange(type->described, true)) {
        type->registration.describe(*type);
    }
    return type;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto [first, last] = Types().byName.equal_range(name);
    if (first == last) {
        return nullptr;
    }
    if (std::next(first) != last) {
        throw std::logic_error(fmt::format("two described types are called {}", name));
    }
    return Described(first->second);
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    const auto found = Types().byId.find(id);
    return found == Types().byId.end() ? nullptr : Described(&found->second);
}

const TypeInfo& TypeInfo::Of(const std::type_info& id) {
    const TypeInfo* type = Find(id);
    if (!type) {
        throw std::logic_error(NameOf(id) + " has no DESCRIBE");
    }
    return *type;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Types().byName) {
        all.push_back(Described(type));
    }
    return all;
}

std::string TypeInfo::NameOf(const std::type_info& id) {
    // Looks in the map directly rather than through Find, so naming a type does not run its
    // description.
    if (const auto found = Types().byId.find(id); found != Types().byId.end()) {
        return std::string(found->second.Name());
    }
    // The demangled name is allocated with malloc and so needs free. If there is none, the raw
    // name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : id.name();
}

const TypeInfo* TypeInfo::Base() const {
    // Looked up on the first call and then kept, because the base may register later than this
    // type.
    if (!base && registration.baseId) {
        base = &Of(*registration.baseId);
    }
    return base;
}

bool TypeInfo::IsA(const std::type_info& id) const {
    return Id() == id || (Base() && Base()->IsA(id));
}

void* TypeInfo::CastTo(const std::type_info& id, void* object) const {
    if (Id() == id) {
        return object;
    }
    // A base part may lie at another address than the whole object, so the pointer is converted at
    // each step. Null means that the id is not in the chain of bases.
    return Base() ? Base()->CastTo(id, registration.toBase(object)) : nullptr;
}

void* TypeInfo::Create() const {
    if (!CanCreate()) {
        throw std::logic_error(fmt::format("{} is abstract or has no default constructor", Name()));
    }
    return registration.create();
}

std::shared_ptr<void> TypeInfo::CreateShared() const {
    // A void pointer cannot be deleted, so the shared pointer carries the type's registered
    // destroy function.
    return {Create(), registration.destroy};
}

std::vector<BoundField> TypeInfo::Fields(void* object) const {
    // Fields of the bases come first, then the type's own as they were added; Write sets its
    // members in this order.
    auto bound = Base() ? Base()->Fields(registration.toBase(object)) : std::vector<BoundField>();
    for (const FieldInfo& field : fields) {
        bound.push_back({&field, field.access(object, field.member)});
    }
    return bound;
}

BoundField TypeInfo::FindField(void* object, std::string_view name) const {
    // Own fields are searched before those of the bases, so a name used by both means the nearer
    // one. FindFieldInfo and FindMethod follow the same rule.
    for (const FieldInfo& field : fields) {
        if (field.name == name) {
            return {&field, field.access(object, field.member)};
        }
    }
    return Base() ? Base()->FindField(registration.toBase(object), name) : BoundField();
}

const FieldInfo* TypeInfo::FindFieldInfo(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &FieldInfo::name);
    if (found != fields.end()) {
        return &*found;
    }
    return Base() ? Base()->FindFieldInfo(name) : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const MethodInfo& method : methods) {
        if (method.name == name) {
            return &method;
        }
    }
    return Base() ? Base()->FindMethod(name) : nullptr;
}

void TypeInfo::Read(void* object, const Json& json, ReadContext& context) const {
    // Going by the members of the JSON leaves a field that has none as it was, which is how
    // defaults survive.
    for (const auto& [key, value] : json.Members()) {
        const BoundField field = FindField(object, key);
        if (!field) {
            context.UnknownField(*this, key);
            continue;
        }
        context.ReadAt(key, *field.info->valueType, field.address, value);
        if (!field.info->names.name.empty()) {
            NoteNames(field.info->names, value, context);
        }
        // Counts and lists are mended before Refusal, which then judges the corrected value: -3 in
        // a count within 1 to 9 becomes 0 and is refused as below 1.
        if (int* count = field.info->count ? field.As<int>() : nullptr; count && *count < 0) {
            context.MendCount(*this, key, *count);
        }
        if (field.info->dropRepeats) {
            if (const size_t dropped = field.info->dropRepeats(field.address)) {
                context.MendRepeats(*this, key, dropped);
            }
        }
        if (const std::string refusal = field.info->Refusal(field.address); !refusal.empty()) {
            // ReadAt has already taken off the member's step, so the place given is that of the
            // object around it, and the refusal names the field itself.
            context.Fail(refusal);
        }
    }
}

void TypeInfo::CheckRequired(void* object, const Json& given, ReadContext& context) const {
    for (const BoundField& field : Fields(object)) {
        // A member that is null counts as missing too. Read does not make this check, so a caller
        // that needs it must call it with the same JSON.
        if (field.info->required && given[field.info->name].IsNull()) {
            context.MissingField(*this, field.info->name);
        }
    }
}

Json TypeInfo::Write(const void* object) const {
    Json json = Json::Object();
    for (const BoundField& field : Fields(const_cast<void*>(object))) {
        json.Set(field.info->name, field.info->valueType->write(field.address));
    }
    return json;
}

void TypeInfo::Copy(void* to, const void* from, const CloneMap& clones) const {
    void* source = const_cast<void*>(from);
    if (Base()) {
        // Both pointers move to their base part together, so the base copies its own fields before
        // this type's follow.
        Base()->Copy(registration.toBase(to), registration.toBase(source), clones);
    }
    for (const FieldInfo& field : fields) {
        field.valueType->copy(field.access(to, field.member), field.access(source, field.member), clones);
    }
}

FieldInfo& TypeInfo::AddField(const FieldInfo& field) {
    // Returns the stored field, so that Required, Within and the like chained onto the call change
    // the type's own copy.
    return fields.emplace_back(field);
}

void TypeInfo::AddMethod(MethodInfo method) {
    // A method found through a derived type can still tell which class described it.
    method.ownerType = &Id();
    methods.push_back(std::move(method));
}

} // namespace engine
