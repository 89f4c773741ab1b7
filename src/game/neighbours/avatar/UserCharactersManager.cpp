/*
 * Holds the player avatar's record and at most one spawned body for it. The record is settled on
 * waking, from the save or else from an authored node; the body comes and goes through
 * LoadPlayerAvatar and DestroyCharacter. ToggleCharacters hides and shows the body that is held.
 * ChangeActivity stands apart from that state and hands its spawned pose to the caller.
 */
#include "game/neighbours/avatar/UserCharactersManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "game/narrative/catalogue/CharacterActorActivityData.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/neighbours/spots/ActivitiesLoader.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

DESCRIBE(UserCharactersManager, Component) {
    type.Field("playerAvatarVar", &UserCharactersManager::playerAvatarVar).Required();
    type.Field("playerAvatarPos", &UserCharactersManager::playerAvatarPos).Required();
    type.Method("ToggleCharacters", &UserCharactersManager::ToggleCharacters);
}

void UserCharactersManager::Awake() {
    if (const auto saved = playerAvatarVar.TryLoad()) {
        playerAvatarData = *saved;
    } else {
        playerAvatarData.SetPosition(playerAvatarPos->Position());
    }
}

void UserCharactersManager::LoadPlayerAvatar() {
    // The old body goes first, so a repeated call leaves one avatar, and a failed spawn leaves
    // none.
    DestroyCharacter();
    const auto spawned = ActivitiesLoader::GeneratePlayerAvatar();
    if (!spawned) {
        Log::Error("There is no activity {} for the avatar", ActivitiesLoader::avatarId);
        return;
    }
    playerAvatar = spawned->GetComponent<PlayerAvatarDragController>();
    playerAvatar->InitPlayer();
}

void UserCharactersManager::DestroyCharacter() {
    // The field is emptied before the node goes, so a second call finds nothing to destroy.
    if (const auto avatar = std::exchange(playerAvatar, nullptr)) {
        avatar->GetNode().Destroy();
    }
}

void UserCharactersManager::ToggleCharacters(bool on) {
    if (!playerAvatar || playerAvatar->GetNode().ActiveSelf() == on) {
        return;
    }
    // Until BuyFinished holds, hiding frees no room area and showing seeks no new place.
    const bool keepsItsPlace = !MirelTutorialController::BuyFinished();
    if (!on && !keepsItsPlace) {
        playerAvatar->ClearRoomArea();
    }
    playerAvatar->SetActive(on);
    if (on && !keepsItsPlace) {
        playerAvatar->PlaceWhenReady();
    }
}

Ref<CharacterActivityController> UserCharactersManager::ChangeActivity(const std::vector<ActivityTag>& tags) {
    const auto poses = ActivityTagsUtility::FindActivitiesWithTags(tags);
    if (poses.empty()) {
        return nullptr;
    }
    return ActivitiesLoader::GenerateActivity(engine::Random::Pick(poses)).As<CharacterActivityController>();
}

} // namespace trovelle
