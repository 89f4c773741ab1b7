/*
 * Keeps a seen flag for each passive tutorial id and saves the whole list whenever one is set.
 * Awake lays the saved flags over the component's own entries, HasSeen reads them, and MarkSeen
 * sets one and then tells the listeners.
 */
#include "game/tutorials/badges/PassiveTutorialManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {

DESCRIBE(PassiveTutorialManager::PassiveTutorialData) {
    type.Field("tutorialId", &PassiveTutorialData::tutorialId);
    type.Field("hasSeen", &PassiveTutorialData::hasSeen);
}

DESCRIBE(PassiveTutorialManager::UserTutorialData) {
    type.Field("tutorialsDatas", &UserTutorialData::tutorialsDatas);
}

DESCRIBE(PassiveTutorialManager, Component) {
    type.Field("tutorialDataVar", &PassiveTutorialManager::tutorialDataVar).Required();
    type.Field("tutorialEntries", &PassiveTutorialManager::tutorialEntries);
}

void PassiveTutorialManager::MarkSeen(std::string_view id, bool seen) {
    // Without a manager in the scene, nothing is stored and no event is raised.
    if (const auto manager = OneInScene<PassiveTutorialManager>()) {
        manager->TogglePassiveSeen(id, seen);
        // Raised after the flag is set, because listeners call HasSeen in response and must find
        // the new value.
        onSeenBandage->Raise(std::string(id));
    }
}

void PassiveTutorialManager::Awake() {
    // Copying flag by flag lets an entry that the save lacks keep its own value; a saved id
    // without an entry is logged and skipped.
    for (const PassiveTutorialData& saved : tutorialDataVar.Load().tutorialsDatas) {
        TogglePassiveSeen(saved.tutorialId, saved.hasSeen);
    }
}

PassiveTutorialManager::PassiveTutorialData* PassiveTutorialManager::GetPassiveTutorialData(
    std::string_view id) {
    auto* entry = engine::FirstOrNull(tutorialEntries.tutorialsDatas,
                                      [id](const auto& each) { return each.tutorialId == id; });
    if (!entry) {
        Log::Error("Fail to obtain pasive tutorial data by id {}", id);
    }
    return entry;
}

bool PassiveTutorialManager::HasSeen(std::string_view id) {
    const auto* entry = GetPassiveTutorialData(id);
    // An unknown id counts as not seen.
    return entry && entry->hasSeen;
}

// Sets the flag to the given value rather than flipping it, and adds no entry for an unknown id.
void PassiveTutorialManager::TogglePassiveSeen(std::string_view id, bool seen) {
    if (auto* entry = GetPassiveTutorialData(id)) {
        Log::Info("TOGGLE PASSIVE TUTORIAL{}", seen ? "True" : "False");
        entry->hasSeen = seen;
        tutorialDataVar.Save(tutorialEntries);
    }
}

} // namespace trovelle
