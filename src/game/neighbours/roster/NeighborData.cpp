/*
 * Answers questions about one neighbour by joining its fixed record with its save, the session
 * count and the clock. The record holds no progress itself: NeighborSave fetches that from
 * NeighborsManager by id, and creates it if need be. Even a plain question can therefore write to
 * the save. Validate checks the record's behaviours for what the choosing code relies on.
 */
#include "game/neighbours/roster/NeighborData.hpp"

#include <set>

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/render/Picture.hpp"
#include "game/dressing/data/DressVisualData.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/roster/CharacterIds.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/sessions/SessionsManager.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

bool TrovellesStoryHasBegun() {
    const auto trovelle = MirelGameManager::NeighborsManager()->GetNeighborData(
        CharacterIdsExtensions::GetID(CharacterIds::Trovelle));
    if (!trovelle) {
        return false;
    }
    // Both counters are needed. UpdateBeat sets the sub-beat back to 0, so after the first full
    // beat they read 1 and 0, while after a first sub-beat they read 0 and 1.
    const Friendship& friendship = trovelle->NeighborSave().Friendship;
    return friendship.StoryBeat() > 0 || friendship.StorySubBeat() > 0;
}

bool IsAlwaysPossibleSmallTalk(const ActivitiesBehaviour* behaviour) {
    return behaviour->behaviourType == BehaviourType::Random && behaviour->decisions.empty() &&
           behaviour->randomTask.empty() && !behaviour->isCoop && !behaviour->isTutorial;
}

} // namespace

DESCRIBE(PersonalityData, DataAsset) {
    type.Field("behaviours", &PersonalityData::behaviours);
}

DESCRIBE(NeighborData, DataAsset) {
    type.Field("id", &NeighborData::id).Required();
    type.Field("characterName", &NeighborData::characterName).Required();
    type.Field("characterIcon", &NeighborData::characterIcon).Required();
    type.Field("color", &NeighborData::color);
    type.Field("visualData", &NeighborData::visualData);
    type.Field("usePersonalization", &NeighborData::usePersonalization);
    type.Field("minSessionsToAppear", &NeighborData::minSessionsToAppear);
    type.Field("PersonalizationGUID", &NeighborData::PersonalizationGUID);
    type.Field("roomDataJson", &NeighborData::roomDataJson);
    type.Field("behaviours", &NeighborData::behaviours);
    type.Field("personalities", &NeighborData::personalities);
}

std::string NeighborData::CharacterName() const {
    // The test is on characterName, not on id, so the player's record must hold "0" there too. For
    // the others characterName is a localization key.
    if (characterName == playerID) {
        return MirelGameManager::UserCharactersManager()->PlayerAvatarData().MyName();
    }
    return Localization::Get(characterName);
}

// The getter and the setter share this test, so room data that could not be read back yet is not
// written either. A write that comes too early is dropped without a message.
bool NeighborData::KeepsRoom() const {
    return roomDataJson && MirelTutorialController::BuyFinished();
}

std::string NeighborData::RoomDataJson() const {
    return KeepsRoom() ? roomDataJson.Value() : "";
}

void NeighborData::SetRoomDataJson(const std::string& json) const {
    if (KeepsRoom()) {
        roomDataJson.SetValue(json);
    }
}

// The manager's list keeps the save alive through a shared pointer, so the reference stays valid
// when the list grows. The name stored is the raw key, not the translated text.
NeighborSave& NeighborData::NeighborSave() const {
    return *MirelGameManager::NeighborsManager()->GetOrCreateSave(id, characterName);
}

bool NeighborData::NeighborCanAppear() const {
    trovelle::NeighborSave& save = NeighborSave();
    // Once Trovelle's story has begun, QuenbyVey is marked as having appeared, whatever the
    // session count. Testing hasAppeared first means the mark is made and saved only once.
    if (!save.hasAppeared && id == CharacterIdsExtensions::GetID(CharacterIds::QuenbyVey) &&
        TrovellesStoryHasBegun()) {
        save.hasAppeared = true;
        MirelGameManager::NeighborsManager()->SaveProgress();
    }
    return MirelGameManager::SessionsManager()->CurrentSessions() >= minSessionsToAppear || ForceAppear ||
           save.hasAppeared;
}

// With a minimum of 0 or 1 session, being able to appear is enough. With 5, hasAppeared must
// already be set, so neither a fifth session nor ForceAppear makes the neighbour ready alone.
bool NeighborData::NeighborIsReady() const {
    return (minSessionsToAppear < 2 || NeighborSave().hasAppeared) && NeighborCanAppear();
}

bool NeighborData::friendCanInteract() const {
    return NTimeManager::CurrentTime() >= NeighborSave().Friendship.NexInterDate();
}

void NeighborData::SetNextFriendInteraction() const {
    const auto roster = MirelGameManager::NeighborsManager();
    // The clock is read once so that both dates share a start: at 12:00 with a wait of 4 hours
    // they become 12:00 and 16:00.
    const engine::DateTime now = NTimeManager::CurrentTime();
    NeighborSave().Friendship.SetInterDates(now, now.AddHours(roster->FriendshipInteractionTime()));
    roster->SaveProgress();
}

void NeighborData::Validate(engine::Problems& problems) const {
    // The player's record is exempt, so it may go without behaviours.
    if (id == playerID) {
        return;
    }
    problems.RequireName(engine::AssetKind::Text, characterName);
    const Behaviours all = AllBehaviours();
    if (std::ranges::none_of(all, IsAlwaysPossibleSmallTalk)) {
        problems.Add("a neighbour needs a Random behaviour without decisions, tasks or partners");
    }
    // Names must be unique across own and shared behaviours together, because GetBehaviourFromID
    // can reach only the first of two.
    for (std::set<std::string> names; const ActivitiesBehaviour* behaviour : all) {
        if (!names.insert(behaviour->Name).second) {
            problems.Add("two behaviours are called {}", behaviour->Name);
        }
    }
}

} // namespace trovelle
