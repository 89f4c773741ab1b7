#pragma once

#include "game/core/save/SavedRecord.hpp"
#include "game/dressing/doll/DressVisualPersonalization.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"

namespace trovelle {

class DressVisualData;
class PlayerAvatarData;

/// The player's own character. It remembers where it stands or sits at home, and wears the saved look.
class PlayerAvatarDragController : public CharacterDragingController {
public:
    /// Dresses it, and moves it to the saved position.
    void InitPlayer();
    static PlayerAvatarData& AvatarData();
    /// Call it after saving a new look.
    void LoadPersonalization();

    void PlaceWhenReady() override;
    /// Also leaves its spot, though the record still says where it sat.
    void ClearRoomArea() override;
    bool CheckFurniture(Vec2 point) override;
    bool TakeActivityPivot(Ref<ActivityBasePlacer> placer, Vec2 point) override;
    /// Gets up from its furniture.
    void ReturnMainActivity(bool clearInFurniture);
    /// Looks at its phone, unless it is seated.
    void ToggleInPhone(bool on);

protected:
    void Start() override;
    void LiftIdol() override;
    void OnPlace(Vec2 point) override;
    bool CanInteractFurniture(const ActivityBasePlacer& placer) const override;
    void UpdatePosition() override;
    void Dress() override { LoadPersonalization(); }

private:
    void SaveDefaultPersonalization() const;
    Task<> PlacingAsSaved();
    bool ReturnToSavedSpot();
    bool ReturnToRestingPlace();
    bool TakeSpot(Ref<ActivityItemPivot> spot, const std::vector<ActivityTag>& tags);
    void PlaceFeedback();

    SavedRecord<DressVisualPersonalization> PersonalizationGUID;
    Ref<DressVisualData> defaultVisualData;

    DESCRIBED(PlayerAvatarDragController);
};

} // namespace trovelle
