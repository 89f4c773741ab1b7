/*
 * Serves flowcharts, say dialogs and menu dialogs by key from three maps of live copies. The first
 * request for a key looks up a template of that name, instantiates it and keeps the copy; later
 * requests get the same copy, until CleanSceneNarrativeAssets destroys the copies and empties the
 * maps. Characters skip this path and come straight from the loaded assets. The last flowchart is
 * remembered apart from the maps, so its blocks can be stopped without knowing its key.
 */
#include "game/dialogue/NarrativeAssets.hpp"

#include <set>

#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/dialogue/cast/ZeltCharacter.hpp"
#include "game/dialogue/menu/ZeltMenuDialog.hpp"
#include "game/dialogue/say/ZeltSayDialog.hpp"

namespace trovelle {

using engine::Assets;

namespace {

constexpr std::string_view sayDialogFolder = "SayDialogs";

// Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the key.
// "Harbour/Intro" gives "Intro".
std::string KeyOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

/// Empty when the folder has no template of that name.
std::string PathOf(std::string_view folder, std::string_view key) {
    const auto paths = Assets::List(folder);
    const auto found = std::ranges::find(paths, key, KeyOf);
    return found == paths.end() ? "" : *found;
}

/// The live copies of the templates in one folder.
template <class T>
class LiveCopies {
public:
    Ref<T> Get(std::string_view folder, std::string_view key, std::string_view fallback = {}) {
        // A new key gets an empty entry here. If no template loads, the entry stays empty: the
        // next call tries again, and All passes over it.
        Ref<T>& copy = copies[std::string(key)];
        if (copy) {
            return copy;
        }
        const std::string path = PathOf(folder, key);
        // The copy is filed under the key that was asked for, even if it came from the fallback,
        // so two unknown keys get two separate copies.
        if (const auto original = Assets::Load<T>(path.empty() ? fallback : path)) {
            copy = engine::Instantiate(original);
            copy->GetNode().SetName(original->Name());
        }
        return copy;
    }

    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> all;
        for (const auto& [key, copy] : copies) {
            if (copy) {
                all.push_back(copy);
            }
        }
        return all;
    }

    void DestroyAll() {
        // All returns a list of its own, so the loop does not walk the map while nodes are being
        // destroyed.
        for (const auto& copy : All()) {
            copy->GetNode().Destroy();
        }
        copies.clear();
    }

private:
    std::map<std::string, Ref<T>> copies;
};

Global<LiveCopies<ZeltFlowchart>> activeFlowcharts;
Global<LiveCopies<ZeltSayDialog>> activeDialogs;
Global<LiveCopies<ZeltMenuDialog>> activeMenuDialogs;
Global<Ref<ZeltFlowchart>> lastFlowChart;

const engine::NameCheck flowchartExists(NarrativeAssets::flowchartKey, [](const std::string& key) {
    return !PathOf(NarrativeAssets::flowchartFolder, key).empty();
});

// Keys leave out folders and PathOf takes the first match, so of "a/Intro" and "b/Intro" the
// second could not be reached by its key.
const engine::ValidationRule distinctKeys("Flowchart names", [](engine::Problems& problems) {
    std::set<std::string> keys;
    for (const std::string& path : Assets::List(NarrativeAssets::flowchartFolder)) {
        if (!keys.insert(KeyOf(path)).second) {
            problems.Add("{} has the name of another flowchart", path);
        }
    }
});

} // namespace

Ref<ZeltFlowchart> NarrativeAssets::GetActiveFlowchart(std::string_view key) {
    return activeFlowcharts->Get(flowchartFolder, key);
}

Ref<ZeltCharacter> NarrativeAssets::GetCharacter(std::string_view key) {
    const auto characters = Assets::LoadAll<ZeltCharacter>("DialogueCharacters");
    const auto found = std::ranges::find(characters, key, &ZeltCharacter::NameText);
    // A key with TEMP in it finds nobody, even where a character has that very name.
    const bool isPlaceholder = key.find("TEMP") != key.npos;
    return found == characters.end() || isPlaceholder ? nullptr : *found;
}

Ref<ZeltSayDialog> NarrativeAssets::GetSayDialogue(std::string_view key) {
    return activeDialogs->Get(sayDialogFolder, key, "Prefabs/SayDialog");
}

Ref<ZeltMenuDialog> NarrativeAssets::GetMenuDialog(std::string_view key) {
    return activeMenuDialogs->Get("DialogueMenuDialog", key, "Prefabs/MenuDialog");
}

std::vector<std::string> NarrativeAssets::GetDialogNames() {
    auto names = Assets::List(sayDialogFolder);
    std::ranges::transform(names, names.begin(), KeyOf);
    return names;
}

void NarrativeAssets::AssignLastFlowchart(Ref<ZeltFlowchart> flowchart) {
    *lastFlowChart = flowchart;
}

void NarrativeAssets::StopAllBlocksInLastFlowcharts() {
    // The reference is cleared before the blocks are stopped, so a second call finds nothing to
    // do.
    const auto last = std::exchange(*lastFlowChart, nullptr);
    if (!last) {
        return;
    }
    last->StopAllBlocks();
    // StopAllBlocks covers the children that the flowchart lists; this goes by the node tree
    // instead.
    for (const auto& flowchart : last->GetComponentsInChildren<engine::Flowchart>()) {
        flowchart->StopAllBlocks();
    }
}

void NarrativeAssets::ResetAllActiveSayDialogs() {
    for (const auto& dialog : activeDialogs->All()) {
        dialog->ResetWriter();
    }
}

void NarrativeAssets::CleanSceneNarrativeAssets() {
    activeFlowcharts->DestroyAll();
    activeDialogs->DestroyAll();
    activeMenuDialogs->DestroyAll();
}

} // namespace trovelle
