#pragma once

#include <memory>
#include <optional>

#include "engine/input/PointerEvent.hpp"
#include "engine/render/SpriteSorting.hpp"
#include "game/neighbours/spots/AceptableMask.hpp"
#include "game/neighbours/spots/ActivityZoneType.hpp"
#include "game/rooms/grid/Occupancy.hpp"
#include "game/rooms/records/RoomData.hpp"

namespace engine {
class Light;
class PolygonCollider;
} // namespace engine

namespace trovelle {

class ActivityItemPivot;
class EditableRoom;
class FurnitureCanvas;
class PlaceableDecorationItemData;
class StackableObject;
class StackManager;

/// A piece of furniture, a carpet or a wall item, which the player picks up, turns, stacks and stores.
///
/// It rests either in a room or on a carrier's StackManager, where it holds its cells and has a record; or it
/// hangs from the finger, and holds none.
class PlaceableDecorationItemController : public Component,
                                          public engine::IPointerDownHandler,
                                          public engine::IPointerUpHandler,
                                          public engine::IPointerClickHandler,
                                          public engine::IDragHandler {
public:
    using Item = PlaceableDecorationItemController;
    /// Left and Right are mirrored, and swap the footprint. A wall item is Back when on the left wall.
    NESTED_ENUM(Orientation, Front, Left, Back, Right);

    /// An item was recorded in a room.
    static inline Global<Event<Ref<Item>>> onPlaceablePlace;
    /// An item is about to be stored.
    static inline Global<Event<Ref<Item>>> onPlaceableRemoved;
    /// An item came to rest in its cells or left them, in a room or on a carrier.
    static inline Global<Event<Ref<Item>>> onCellsChanged;
    static inline Global<Event<Ref<Node>>> OnStartDrag;
    static inline Global<Event<Ref<Node>>> OnEndDragEvent;

    /// The template of a decoration; empty when the id names no placeable item.
    static Ref<Item> TemplateOf(int itemId);
    /// The one item that hangs from the finger; may be empty.
    static Ref<Item> Dragged();

    Ref<PlaceableDecorationItemData> ItemData() const { return itemData; }
    trovelle::PlaceableType PlaceableType() const;
    Ref<EditableRoom> CurrentRoom() const { return myCurrentRoom; }
    void SetCurrentRoom(Ref<EditableRoom> room) { myCurrentRoom = room; }
    Orientation CurrentOrientation() const { return currentOrientation; }
    bool IsRotated() const;
    bool IsMirrored() const;
    bool OnlyFront() const { return !backContainer; }
    Ref<Node> FrontContainer() const { return frontContainer; }
    /// In the room's cells, or in the carrier's while it is stacked.
    CellBox ItemArea() const { return Footprint(anchor, FootprintSize()); }
    bool Placed() const { return placed; }
    bool IsDragging() const { return Dragged() == this; }
    /// A locked item ignores the player.
    bool IsLocked() const;
    std::shared_ptr<PlaceableData> DataToSave() const { return dataToSave; }
    Ref<engine::PolygonCollider> Collider() const { return col; }

    /// The surface that it offers to other items; may be empty.
    Ref<trovelle::StackManager> StackManager() const { return stackManager; }
    bool IsStackable() const { return bool(stackableObject); }
    bool IsStacked() const { return bool(CarriedBy()); }
    /// The surface that it stands on; may be empty.
    Ref<trovelle::StackManager> CarriedBy() const;

    const std::vector<Ref<ActivityItemPivot>>& Pivots() const { return pivots; }
    void SetOwner(const std::string& id);
    void InitInteractionMask(AceptableMask mask);
    void SetZoneType(ActivityZoneType zone);

    bool Lighting() const { return bool(lighting); }
    bool IsLit() const;
    int LightingPriority() const { return priority; }
    void SetLit(bool on);

    // Touch (PlaceableDrag.cpp)

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    /// Takes the gesture over. A new item that cannot be picked up now goes back to the inventory; only a
    /// neighbour's furniture lets the view pan from it.
    void OnBeginDrag(engine::PointerEvent& event) override;
    /// It follows the finger in every frame instead, since the camera may move under a still finger.
    void OnDrag(engine::PointerEvent&) override {}
    void OnEndDrag(engine::PointerEvent& event) override;
    /// Puts it down where it hangs, or as near as it fits.
    void EndDrag();
    void Select();
    void Deselect();

    // Placing (PlaceablePlacing.cpp)

    /// Puts it into its room with its anchor there, without asking whether it fits. Nothing if it is placed.
    void Place(const CellBox& area);
    void PlaceAfterMoved(bool doFeedback);
    /// Lets PlaceAfterMoved place it again where it stands.
    void ResetPlaced() { placed = false; }
    bool CanBePlaced(Vec2 point) const;
    bool TryPlaceAtNearest(Vec2 from);
    bool PlaceOnAvailableCell(bool searchCenter);
    void StackPlace(Ref<trovelle::StackManager> surface, Vec3i cell);
    /// A quarter turn where it stands, if the turned footprint fits.
    void Rotate();
    void FlipWallDeco(bool flip);
    /// Returns it, and whatever stands on it, to the inventory.
    void StorePlaceable(bool playSFX);

    // Looks (PlaceableLooks.cpp)

    /// Only changes how it looks and measures: place it afterwards.
    void SetOrientation(Orientation orientation);
    void PlaceFeedback();
    void GrowIn();
    void SetSorting();
    /// Those directly under its views: the piece itself, without whoever sits on it.
    const std::vector<Ref<engine::SpriteRenderer>>& Sprites() const;
    void SortOverUI(bool hovering);
    void ChangeBaseColor(Color color);
    /// Greys a locked item while edit mode is on.
    void SwitchEditMode(bool editing);

    Event<> onDrag;
    Event<> onRotate;
    Event<> onPlace;

private:
    friend class trovelle::StackManager;

    void Awake() override;
    void Update() override;

    Ref<Item> ItemAt(Vec2 screenPoint);
    void CountPress();
    void CancelPress();
    bool PickUp();
    void DragStep();
    void Aim();
    /// From the corner of its anchor cell.
    Vec2 CellMiddle() const;
    Vec2 DragTarget() const;
    void FollowRoomUnder(Vec2 point);
    void ShowValidity(bool valid);
    bool Drop();
    bool ReturnToLastValid();

    Vec2i FootprintSize() const;
    Orientation NextOrientation() const;
    bool TryHangNear(Vec2 from);
    void PlaceToRoom();
    void Settle();
    void JoinRoom();
    void LeaveCells();
    void LeaveRecord(bool notify);
    std::shared_ptr<PlaceableData> MakeRecord() const;
    void RecordLoad();

    int OrderOfColumn(float worldX) const;
    void SortSpot(Node& spot) const;
    void ApplyMirror();
    Task<> Squash();

    Ref<PlaceableDecorationItemData> itemData;
    Ref<engine::SortingGroup> viewsContainer;
    Ref<Node> frontContainer;
    Ref<Node> backContainer;
    Ref<engine::PolygonCollider> col;
    Ref<FurnitureCanvas> selectionCanvas;
    Ref<trovelle::StackManager> stackManager;
    std::vector<Ref<ActivityItemPivot>> pivots;
    Ref<engine::Light> lighting;
    /// What its sprites were last tinted with; the template makes them white.
    Color baseColor = Color::White();
    /// Those directly under its views, found once.
    mutable std::vector<Ref<engine::SpriteRenderer>> sprites;
    mutable bool spritesFound = false;
    int priority = 0;
    /// Only on what may be stacked.
    Ref<StackableObject> stackableObject;
    /// The seconds of a long press.
    float timeRequiered = 0.6f;

    Ref<EditableRoom> myCurrentRoom;
    Orientation currentOrientation = Orientation::Front;
    Vec3i anchor{0};
    /// Where it is heading while dragged, and its anchor's corner once placed.
    Vec2 currentPos{0};
    bool placed = false;
    CellClaim claim;
    std::shared_ptr<PlaceableData> dataToSave;
    /// Keeps its record until it lands, so that a save in mid-drag loses nothing.
    Ref<EditableRoom> recordedIn;
    std::string ownerID = playerOwnerId;
    AceptableMask aceptableMask = AceptableMask::Owner;
    engine::Routine landing;

    /// A press outside edit mode that may become a long one.
    struct Press {
        Ref<engine::PointerEvent> event;
        float seconds = 0;
    };
    struct Drag {
        /// Until the finger leaves this point of the screen, the item stays over its own cells.
        std::optional<Vec2> restingFinger;
        bool wasInRoom = false;
        Ref<trovelle::StackManager> overSurface;
        std::optional<bool> isValidPosition;
        Ref<EditableRoom> lastValidRoom;
        Vec2 lastAvailablePos{0};
    };
    std::optional<Press> press;
    Drag drag;

    DESCRIBED(PlaceableDecorationItemController);
};

} // namespace trovelle
