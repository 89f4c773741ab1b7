#pragma once

#include <optional>

#include "game/neighbours/characters/BaseCharacterInteraction.hpp"
#include "game/neighbours/spots/ActivityTag.hpp"
#include "game/rooms/grid/Occupancy.hpp"

namespace engine {
class Image;
} // namespace engine

namespace trovelle {

class ActivityBasePlacer;
class ActivityItemPivot;
class CharacterActivityController;
class DressCharacter;
class EditableRoom;
class IdolOptionsController;
class PlaceableDecorationItemController;

/// A character that the player can hold, lift, and drop on free cells or on a spot of some furniture.
///
/// A standing one has its node at the far corner of its cell, and its feet in the cell's middle.
class CharacterDragingController : public BaseCharacterInteraction {
public:
    /// From a standing character's node down to its feet.
    static constexpr Vec2 toFeet{0, -0.25f};

    /// Raised with true at every step of a drag, and with false when it ends.
    static inline Global<Event<bool>> onDragCharacter;
    /// Whether some character is being dragged, which keeps all others from being touched.
    static bool IsDragging();

    // Touch (CharacterDragingController.cpp)

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    virtual bool IsInteractable() const;
    bool IsGrabbed() const { return isGrabbed; }
    /// Lifts it with the finger that last touched any character.
    void ForceBeginLift();
    Ref<IdolOptionsController> OptionsController() const { return optionsController; }

    // Cells (CharacterPlacing.cpp)

    Ref<EditableRoom> CurrentRoom() const { return currentRoom; }
    void SetCurrentRoom(Ref<EditableRoom> room);
    CellBox ItemArea() const { return itemArea; }
    /// Another room of the player's becomes the current one if the point is free there.
    bool CanBePlaced(Vec2 point);
    bool PlaceInSight(Vec2 point);
    /// Where the character stood is taken: the nearest free cell in sight around it, in its room.
    bool StepAsideInSight(Vec2 feet);
    bool IsBehindSomething(const EditableRoom& room, Vec3i cell) const;
    /// On the cell under the point, or else on the nearest free one.
    void Place(Vec2 point);
    bool PlaceOnAvailableCell(bool random, bool searchCenter);
    /// Where it is, or as near as can be, once the rooms have loaded.
    virtual void PlaceWhenReady();
    /// Stands it with its feet on a point outside the rooms, sorted among the scenery.
    void PlaceOutdoors(Vec2 feet);
    /// Gives back the cells that it holds.
    virtual void ClearRoomArea() { claim.Release(); }
    void SetSorting(const std::string& layer, int order);

    // Poses and spots (CharacterPoses.cpp)

    /// The pose that is shown.
    Ref<trovelle::CharacterActivityController> CharacterActivityController() const;
    Ref<DressCharacter> dressCharacter() const;
    void CycleRotation();
    bool IsOnFurniture() const { return isOnFurniture; }
    void SetIsOnFurniture(bool value) { isOnFurniture = value; }
    /// Empty while it stands.
    Ref<ActivityItemPivot> CurrentPivot() const { return currentPivot; }
    /// Seats it on whatever lies under the point, if it can.
    virtual bool CheckFurniture(Vec2 point);
    virtual bool TakeActivityPivot(Ref<ActivityBasePlacer> /*placer*/, Vec2 /*point*/) { return false; }

    Event<> onSelect;
    Event<> onDeselect;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnTap();
    virtual void CheckForHeldIdol();
    virtual void LiftIdol();
    virtual void OnPlace(Vec2 point);
    virtual bool CanInteractFurniture(const ActivityBasePlacer& /*placer*/) const { return true; }
    /// Called after it has been placed automatically.
    virtual void UpdatePosition() {}
    virtual void PlaceVFX(Vec2 point);
    /// Puts the character's look on the pose that is shown.
    virtual void Dress() {}

    Vec2 Feet() const;
    /// A point over the furniture that it sits on, from which a drop seats it there again.
    Vec2 SeatPoint() const;
    /// The first placer around the cell under the point; may be empty.
    Ref<ActivityBasePlacer> PlacerNear(Vec2 point, float radius) const;
    bool TakeFurnitureNear(Vec2 point, float radius);
    /// The nearest free one, if the placer is no station; may be empty.
    static Ref<ActivityItemPivot> FreeSpotOf(const ActivityBasePlacer& placer, Vec2 point);
    /// Takes the spot in a pose with one of the tags. False, and nothing changes, when there is no such pose.
    bool PoseOn(Ref<ActivityItemPivot> spot, const std::vector<ActivityTag>& tags, bool lockFurniture);
    /// Frees its spot, if it has one, and no longer hangs from it.
    void LeaveSpot();
    void ShowStandingPose();
    /// A hidden character takes no touches.
    void ShowBody(bool shown);
    void Detach();
    static Task<> WaitForRooms();

    Ref<trovelle::CharacterActivityController> mainActivity;
    /// The pose for its spot; empty while it stands.
    Ref<trovelle::CharacterActivityController> pivotActivity;
    Ref<IdolOptionsController> optionsController;
    bool isOnFurniture = false;

private:
    void Update() override;
    void HoldIdol(float amount);
    void CancelHold();
    void HideRing();
    void ToggleOptionMove(bool open) { timeHeld = open ? timeRequiered : 0; }
    Task<> ReleaseWhenLifted();
    void DragMovement();
    void Drop();
    void EndLift();

    void Move(Vec2 point);
    void CheckRoomInPos(Vec2 point);
    void Hover(Ref<ActivityBasePlacer> placer);
    void StopInteractAnim();
    void FreeSpot();
    void StandUpFrom(Ref<PlaceableDecorationItemController> stored);
    bool PlaceInCell(Ref<EditableRoom> room, Vec3i cell);
    Task<> PlacingWhenReady();

    /// The hold ring, whose parent is shown and hidden.
    Ref<engine::Image> fillImage;
    Vec2i gridSize{1};
    PlaceableType placeableType = PlaceableType::Floor;
    /// The seconds of holding that lift it.
    float timeRequiered = 0.6f;

    Ref<EditableRoom> currentRoom;
    CellBox itemArea;
    CellClaim claim;
    Ref<ActivityItemPivot> currentPivot;

    bool isBeingHeld = false;
    float timeHeld = 0;
    std::optional<uint64_t> idHoldingFx;
    bool isGrabbed = false;
    Vec2 lastPointerPosition{0};
    /// Where it would be dropped.
    Vec2 currentPos{0};
    std::optional<Vec2> prevPositionCheck;
    Ref<ActivityBasePlacer> prevInteraction;
    double prevSoundTime = 0;

    DESCRIBED(CharacterDragingController);
};

} // namespace trovelle
