/*
 * Checks assets and returns what is wrong as a sorted list of distinct messages. While a check is
 * on, names and unlisted objects met during reading are noted in a shared global, and Conclude
 * goes through them once loading is over. CheckAll covers the listed assets and the registered
 * rules, and Check a single path. Constructing a NameCheck or ValidationRule is what registers it.
 */
#include "engine/assets/Validation.hpp"

#include <map>
#include <set>

#include "engine/assets/Assets.hpp"
#include "engine/assets/ContentFiles.hpp"
#include "engine/base/Global.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
namespace {

struct NameUse {
    AssetKind kind;
    std::string name;
    std::string place;
};

struct Notes {
    // Set only during a check, so that ordinary loading doesn't pile up notes that nobody
    // collects.
    bool wanted = false;
    std::vector<NameUse> names;
    // The pointers don't own the objects, which have to live until Conclude.
    std::vector<std::pair<Object*, std::string>> unlisted;
};

Global<Notes> notes;

// The keys are views, so the text of a registered kind has to outlive the map.
auto& NameChecks() {
    static std::map<std::string_view, bool (*)(const std::string&)> checks;
    return checks;
}

// A multimap, so several rules may share a name and all of them run.
auto& Rules() {
    static std::multimap<std::string_view, void (*)(Problems&)> rules;
    return rules;
}

bool PictureExists(const std::string& key) {
    return Assets::Locate("pictures/" + key + ".png").has_value();
}

const NameCheck pictureCheck(AssetKind::Picture, PictureExists);
// An asset reference may also name a picture, which has no document of its own.
const NameCheck assetCheck(AssetKind::Asset, [](const std::string& path) {
    return Assets::Exists(path) || PictureExists(path);
});

void ValidateObject(const Object& object, const std::string& place) {
    Problems problems(place);
    Guarded(place, [&] { object.Validate(problems); });
}

void ValidateAsset(const std::string& path) {
    const auto asset = Assets::Load<Object>(path);
    // An abstract asset is loaded, so that mistakes in reading it come up, but it isn't validated,
    // as it may be incomplete.
    if (!asset || Assets::Document(path).Find("abstract")) {
        return;
    }
    ValidateObject(*asset, ContentFiles::PlaceOf(path));
    if (const auto root = asset.As<Node>()) {
        for (const auto& component : root->GetComponentsInChildren<Component>(Inactive::Include)) {
            ValidateObject(*component, path + ", " + component->DebugName());
        }
    }
}

std::vector<std::string> Conclude() {
    // The list is emptied before the loop, so notes made during validation don't disturb it. Names
    // noted here are still looked up by the next loop.
    for (const auto& [asset, place] : std::exchange(notes->unlisted, {})) {
        ValidateObject(*asset, place);
    }
    for (const NameUse& use : std::exchange(notes->names, {})) {
        Guarded(use.place, [&] { Problems(use.place).RequireName(use.kind, use.name); });
    }
    notes->wanted = false;
    const auto faults = Log::TakeFaults();
    // The set reports a repeated message once and gives a stable order.
    const std::set<std::string> distinct(faults.begin(), faults.end());
    return {distinct.begin(), distinct.end()};
}

} // namespace

void Problems::RequireName(AssetKind kind, std::string_view name) {
    const auto check = NameChecks().find(kind.name);
    if (check == NameChecks().end()) {
        // A kind without a check counts as a problem, so a forgotten registration doesn't pass
        // unnoticed.
        Add("nothing knows how to look up a {}", kind.name);
    } else if (!check->second(std::string(name))) {
        Add("there is no {} \"{}\"", kind.name, name);
    }
}

NameCheck::NameCheck(AssetKind kind, bool (*exists)(const std::string&)) {
    NameChecks()[kind.name] = exists;
}

ValidationRule::ValidationRule(std::string_view name, void (*check)(Problems&)) {
    Rules().emplace(name, check);
}

std::vector<std::string> Validation::CheckAll() {
    notes->wanted = true;
    for (const std::string& path : Assets::List("")) {
        Guarded(path, [&] { ValidateAsset(path); });
    }
    for (const auto& [name, check] : Rules()) {
        Problems problems{std::string(name)};
        Guarded(name, [&] { check(problems); });
    }
    return Conclude();
}

std::vector<std::string> Validation::Check(std::string_view path) {
    notes->wanted = true;
    // Reports a path that doesn't exist, which ValidateAsset would pass over in silence if loading
    // gave null.
    Problems(std::string(path)).RequireName(AssetKind::Asset, path);
    ValidateAsset(std::string(path));
    return Conclude();
}

void Validation::NoteName(AssetKind kind, std::string_view name, std::string place) {
    if (notes->wanted) {
        notes->names.push_back({kind, std::string(name), std::move(place)});
    }
}

void Validation::NoteUnlisted(Object& asset, std::string place) {
    if (notes->wanted) {
        notes->unlisted.emplace_back(&asset, std::move(place));
    }
}

} // namespace engine
