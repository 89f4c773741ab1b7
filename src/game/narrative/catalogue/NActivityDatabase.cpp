/*
 * Loads the scenes and the activities once each, sorts them by id and answers searches over the
 * two lists. Searches by id or name are linear and return the first match. It also checks that
 * scene ids are consecutive, and finds free names by looking at the numbers already in use.
 */
#include "game/narrative/catalogue/NActivityDatabase.hpp"

#include "engine/assets/Validation.hpp"
#include "engine/base/Numbers.hpp"

namespace trovelle::NActivityDatabase {
namespace {

constexpr std::string_view sceneFolder = "ActivityDatabase";

template <class T>
const std::vector<Ref<T>>& LoadInIdOrder(std::string_view folder) {
    // There is one list for each T, so the folder counts only on the call that fills it. A type
    // must therefore always be asked for with the same folder.
    static Global<std::optional<std::vector<Ref<T>>>> loaded;
    if (!*loaded) {
        auto assets = engine::Assets::LoadAll<T>(folder);
        // Documents marked abstract are left out here, so no search or listing can return them.
        std::erase_if(assets, [](const auto& asset) {
            return engine::Assets::Document(asset->Path()).Find("abstract");
        });
        // A stable sort keeps assets with equal ids in loading order, which settles which of them
        // a search returns.
        std::ranges::stable_sort(assets, {}, [](const auto& asset) { return asset->Id(); });
        *loaded = std::move(assets);
    }
    return **loaded;
}

template <class T, class Key, class Wanted>
Ref<T> FindBy(const std::vector<Ref<T>>& assets, Key key, const Wanted& wanted) {
    const auto found =
        std::ranges::find_if(assets, [&](const auto& asset) { return std::invoke(key, *asset) == wanted; });
    return found == assets.end() ? nullptr : *found;
}

// For the name "Shelf", the taken name "Shelf" gives 0, "Shelf (3)" gives 3 and "Lamp" gives
// nullopt.
std::optional<int> NumberAfter(const std::string& name, std::string_view taken) {
    if (taken == name) {
        return 0;
    }
    const size_t start = taken.find(name + " (");
    if (start == taken.npos) {
        return std::nullopt;
    }
    taken.remove_prefix(start + name.size() + 2);
    return taken.find(')') == taken.npos ? std::nullopt : engine::ParseInt(taken.substr(0, taken.find(')')));
}

void CheckSceneIds(engine::Problems& problems) {
    int expected = 1;
    for (const auto& scene : Scenes()) {
        // The counter moves on even after a mismatch, hence the - 1 in the message. With ids 1, 2,
        // 4 and 5, scene 4 is told to be 3 and scene 5 to be 4, so one gap reports every scene
        // after it.
        if (scene->Id() != expected++) {
            problems.Add("{} should have the id {}", scene->Path(), expected - 1);
        }
    }
}

const engine::ValidationRule sceneIdRule("Scene ids", CheckSceneIds);

} // namespace

const std::vector<Ref<NSceneData>>& Scenes() {
    return LoadInIdOrder<NSceneData>(sceneFolder);
}

std::vector<int> AuthoredSceneIds() {
    std::vector<int> ids;
    for (const std::string& path : engine::Assets::List(sceneFolder)) {
        // The folder is cut off first, because the id must stand at the very start of the name. A
        // name without a leading number adds -1.
        ids.push_back(NSceneData::GetIdFromSceneName(path.substr(path.rfind('/') + 1)));
    }
    return ids;
}

Ref<NSceneData> GetSceneById(int id) {
    return FindBy(Scenes(), &NSceneData::Id, id);
}

Ref<NSceneData> GetSceneByName(std::string_view name) {
    return FindBy(Scenes(), &NSceneData::DataName, name);
}

const Activities& GetAllActivities() {
    return LoadInIdOrder<NActivityData>(NActivityData::folder);
}

Ref<NActivityData> GetActivityById(int id) {
    return FindBy(GetAllActivities(), &NActivityData::Id, id);
}

Ref<NActivityData> GetActivityByName(std::string_view name) {
    return FindBy(GetAllActivities(), &NActivityData::DataName, name);
}

std::string ValidateName(const std::string& name, const std::vector<std::string>& names) {
    std::optional<int> highest;
    for (const std::string& taken : names) {
        // An empty optional compares less than any number, so names that do not match never lower
        // the highest.
        highest = std::max(highest, NumberAfter(name, taken));
    }
    // "Shelf" alone leads to "Shelf (1)"; "Shelf" and "Shelf (3)" lead to "Shelf (4)". Gaps below
    // the highest number are not filled.
    return highest ? fmt::format("{} ({})", name, *highest + 1) : name;
}

} // namespace trovelle::NActivityDatabase
