#pragma once

#include <array>

#include "game/Common.hpp"
#include "game/neighbours/characters/CharacterOrientation.hpp"
#include "game/neighbours/spots/AceptableMask.hpp"
#include "game/neighbours/spots/ActivityZoneType.hpp"

namespace trovelle {

class CharacterActivityController;
class PlaceableDecorationItemPivotData;

/// A spot, on furniture or in the town, where one character can sit or stand and do something.
///
/// It is a component, so that whoever remembers it learns when its furniture has been stored.
class ActivityItemPivot : public Component {
public:
    /// Whether the view that holds the front anchor is shown.
    bool IsFront() const;
    /// The anchor of the view that is shown.
    Ref<Node> Pivot() const { return IsFront() ? frontPivot : backPivot; }
    /// As on unmirrored furniture: a character mirrors with the anchor that it hangs from.
    CharacterOrientation Orientation() const { return IsFront() ? frontOrientation : backOrientation; }

    bool CanTakePivot() const { return !isUsed && !IsCrowded(); }
    /// Whether whoever stood here would stand in something else: a spot before a piece lies on a cell of its
    /// room that another piece, or someone standing there, may hold, and so may a spot of the zone's own that
    /// lies on a room's floor. A seat lies within its own piece.
    bool IsCrowded() const;
    /// Hangs the character's node from the anchor, and gives the anchor. `lookFurniture` keeps the player
    /// from moving the furniture until the spot is freed.
    Ref<Node> TakePivot(Ref<CharacterActivityController> character, Ref<Node> body, bool lookFurniture);
    void FreePivot();
    bool IsUsed() const { return isUsed; }
    /// Whether the back of a taken seat, seen from behind, is drawn over whoever sits here.
    bool DrawsBackOverSitter() const { return backrest && backrest->ActiveInHierarchy(); }
    bool IsLocked() const { return isLocked; }
    /// The character that took it last.
    Ref<CharacterActivityController> CharacterPlaced() const { return characterPlaced; }

    AceptableMask aceptableMask = AceptableMask::None;
    std::string ownerID;
    ActivityZoneType zoneType = ActivityZoneType::None;
    std::string identifier;
    Ref<PlaceableDecorationItemPivotData> pivotData;
    CharacterOrientation frontOrientation = CharacterOrientation::FrontLeft;
    CharacterOrientation backOrientation = CharacterOrientation::BackRight;
    Ref<Node> frontPivot;
    /// May be empty, for something with one view.
    Ref<Node> backPivot;

private:
    void ShowBackrest();
    /// Where the feet of one who stands here reach on the floor.
    std::array<Vec2, 5> FeetPoints() const;
    bool IsOnTakenFloor() const;

    /// The part of a seat's back view that is drawn over whoever sits here.
    Ref<Node> backrest;
    Ref<CharacterActivityController> characterPlaced;
    bool isUsed = false;
    bool isLocked = false;

    DESCRIBED(ActivityItemPivot);
};

} // namespace trovelle
