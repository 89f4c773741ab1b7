/*
 * Builds two lookup tables, one for activities and one for scenes, that tie each kind to the class
 * that implements it. The tables are filled by creating a sample of every described class and
 * asking it for its kind, so a new class needs no entry here. Each table is built once, by
 * whichever call comes first, and is only read afterwards.
 */
#include "game/narrative/catalogue/KindRegistries.hpp"

#include <map>

namespace trovelle {
namespace {

using engine::TypeInfo;

/// Asks an instance of each concrete class derived from Data for its kind.
template <class Data, class Kind, class Info>
std::map<Kind, Info> Discover() {
    std::map<Kind, Info> infos;
    for (const TypeInfo* type : TypeInfo::All()) {
        // Abstract classes must be skipped before the next step, as they cannot be instantiated.
        if (!type->CanCreate() || !type->IsA(typeid(Data))) {
            continue;
        }
        const std::shared_ptr<void> sample = type->CreateShared();
        // The sample is an untyped pointer, so it has to be cast to Data before the virtual call.
        // It dies at the end of this pass; only the type and the kind are kept.
        const Kind kind = static_cast<Data*>(type->CastTo(typeid(Data), sample.get()))->Type();
        // The first class found keeps the kind, since emplace does not overwrite. A class that
        // inherits Type() from another concrete class without overriding it ends up here.
        if (const auto [entry, isNew] = infos.emplace(kind, Info{type, kind}); !isNew) {
            Log::Fault("{} and {} claim the same kind", entry->second.SystemType->Name(), type->Name());
        }
    }
    return infos;
}

// The result follows the order of the kinds asked for, repeats included.
template <class Kind, class Info>
std::vector<const TypeInfo*> ClassesOf(const std::map<Kind, Info>& infos, std::span<const Kind> kinds) {
    std::vector<const TypeInfo*> classes;
    for (const Kind kind : kinds) {
        classes.push_back(infos.at(kind).SystemType);
    }
    return classes;
}

const auto& ActivityInfos() {
    // Types described after this first call are not picked up.
    static const auto infos = Discover<NActivityData, NActivityType, NRequiredActivityInfo>();
    return infos;
}

const auto& SceneInfos() {
    static const auto infos = Discover<NSceneData, NSceneType, NRequiredSceneInfo>();
    return infos;
}

} // namespace

void NActivityUtility::Initialize() {
    // The result is dropped on purpose: the call is made to build the table now and not at the
    // first lookup.
    ActivityInfos();
}

const NRequiredActivityInfo& NActivityUtility::GetRequiredActivityInfoByType(NActivityType kind) {
    return ActivityInfos().at(kind);
}

std::optional<NActivityType> NActivityUtility::GetActivityTypeFromSystemType(
    const std::type_info& dataClass) {
    // The match is on the exact class. A class that is not in the table, such as an abstract base,
    // gives nullopt.
    for (const auto& [kind, info] : ActivityInfos()) {
        if (info.SystemType->Id() == dataClass) {
            return kind;
        }
    }
    return std::nullopt;
}

std::vector<const TypeInfo*> NActivityUtility::GetSystemTypesFromActivityTypes(
    std::span<const NActivityType> kinds) {
    return ClassesOf(ActivityInfos(), kinds);
}

void NSceneUtility::Initialize() {
    SceneInfos();
}

const NRequiredSceneInfo& NSceneUtility::GetRequiredSceneInfoByType(NSceneType kind) {
    return SceneInfos().at(kind);
}

std::vector<const TypeInfo*> NSceneUtility::GetSystemTypesFromSceneTypes(std::span<const NSceneType> kinds) {
    return ClassesOf(SceneInfos(), kinds);
}

} // namespace trovelle
