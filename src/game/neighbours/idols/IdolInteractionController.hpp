#pragma once

#include <memory>
#include "game/narrative/catalogue/NCharacterActivityData.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/neighbours/idols/IdolData.hpp"

namespace trovelle {

class DressVisualData;
class IdolFurnitureActivityController;
class InteractionFurniture;

/// An idol in the world. Sent to a station, it gives way to a pose that shares its record.
class IdolInteractionController : public CharacterDragingController {
public:
    using CharacterDragingController::Init;
    void Init(std::shared_ptr<trovelle::IdolData> record) { idolData = std::move(record); }

    const std::shared_ptr<trovelle::IdolData>& IdolData() const { return idolData; }
    int IdolID() const { return idolData->id; }
    /// Empty unless this is a station pose.
    Ref<IdolFurnitureActivityController> IdolActivityController() const;
    bool IsOnFurniture() const { return !idolData->currentActivity.empty(); }
    bool IsOnStation() const { return idolData->isAtStation; }
    bool CanDrag() const { return canDrag; }
    bool IsJumping() const { return isJumping; }
    void ChangeInteraction(bool draggable);
    void ResetStationDuration() { idolData->SetCurrentTime(0); }
    void SetAnimation(const std::string& state);
    void SetCurrentRoom(Ref<EditableRoom> room);

    void OnPointerClick(engine::PointerEvent& event) override;
    bool IsInteractable() const override;
    void PlaceWhenReady() override;
    bool CheckFurniture(Vec2 point) override;

    void MoveToFurniture(Ref<InteractionFurniture> furniture);
    /// Gives the pose that takes its place; empty, and it stays, when the furniture has none for idols.
    Ref<Node> InstantMoveToFurniture(Ref<InteractionFurniture> furniture);
    void JumpToFreeSpace();

    /// Raised at every tap, even while it is not interactable.
    Event<> OnTapEvent;
    /// Raised when a jump onto furniture has ended.
    Event<> onEndJumpEvent;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void CheckForHeldIdol() override;
    void LiftIdol() override;
    void OnPlace(Vec2 point) override;
    void UpdatePosition() override;
    void PlaceVFX(Vec2 point) override;

    void TakeOff();
    Task<> Jumping(Vec3 end);
    void Land();
    Task<> JumpingToFurniture(Ref<InteractionFurniture> furniture);
    Task<> JumpingToCell(Vec3 start);
    Ref<Node> GiveWayToPose(InteractionFurniture& furniture, bool fromRequest);
    void GetOffFurniture();

    std::shared_ptr<trovelle::IdolData> idolData;
    Ref<DressVisualData> look;
    bool canDrag = true;
    bool isJumping = false;

    DESCRIBED(IdolInteractionController);
};

/// The activity whose template is an idol.
class IdolActivityData : public NCharacterActivityData {
public:
    NActivityType Type() const override { return NActivityType::Idol; }

    DESCRIBED(IdolActivityData);
};

/// Marks where an idol stands while it is outside.
class IdolOutsitePosition : public Component {
public:
    Vec3 Position() const { return GetNode().Position(); }

    DESCRIBED(IdolOutsitePosition);
};

} // namespace trovelle
