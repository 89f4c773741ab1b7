#pragma once

#include "game/core/save/SavedRecord.hpp"
#include "game/neighbours/avatar/PlayerAvatarData.hpp"
#include "game/neighbours/spots/ActivityTag.hpp"

namespace trovelle {

class CharacterActivityController;
class PlayerAvatarDragController;

/// Keeps the avatar's record, and spawns the avatar in each zone.
class UserCharactersManager : public Component {
public:
    /// There from the moment that the manager wakes.
    trovelle::PlayerAvatarData& PlayerAvatarData() { return playerAvatarData; }
    void SaveProgress() const { playerAvatarVar.Save(playerAvatarData); }
    /// Where a new record starts at home, and where the avatar goes back to when her own place there is
    /// taken.
    Vec2 RestingPlace() const { return Vec2(playerAvatarPos->Position()); }

    /// Empty until LoadPlayerAvatar, and between two zones.
    Ref<PlayerAvatarDragController> PlayerAvatar() const { return playerAvatar; }
    void LoadPlayerAvatar();
    void DestroyCharacter();
    /// Hides the avatar while the player decorates, and finds it a place afterwards.
    void ToggleCharacters(bool on);

    /// Spawns one of the poses that carry any of the tags; empty when there is none. Its Data() names it.
    static Ref<CharacterActivityController> ChangeActivity(const std::vector<ActivityTag>& tags);

private:
    int WakeOrder() const override { return -1; }
    void Awake() override;

    SavedRecord<trovelle::PlayerAvatarData> playerAvatarVar;
    /// Where a new record starts.
    Ref<Node> playerAvatarPos;

    trovelle::PlayerAvatarData playerAvatarData;
    Ref<PlayerAvatarDragController> playerAvatar;

    DESCRIBED(UserCharactersManager);
};

} // namespace trovelle
