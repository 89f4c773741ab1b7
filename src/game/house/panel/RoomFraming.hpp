#pragma once

#include "game/Common.hpp"

namespace engine {
class Rect;
} // namespace engine

namespace trovelle {

class EditableRoom;
class PlaceableDecorationItemController;

/// Keeps the room in the part of the view that a decoration screen's tray leaves free. It moves the camera no
/// further than it must, so that the room stays still under the finger, and gives the player's own view back
/// when the screen closes.
class RoomFraming : public Component {
public:
    /// Returns to the view that the player had when the screen opened.
    void GiveBackView();
    /// Zooms, within the room's limits, until all of it shows.
    void ShowRoom(const EditableRoom& room);
    /// Brings an item into the clear, with as much of its room as the player's zoom allows.
    void ShowItem(const PlaceableDecorationItemController& item);
    /// Call when the tray's height has changed: a room that was in full view stays so.
    void OnTrayResized();
    /// A tray that the player has put away or carried off covers nothing.
    void SetTrayAside(bool aside) { isTrayAside = aside; }

private:
    void Awake() override;
    /// The share of the screen's height that the tray takes where it rests.
    float Covered() const;

    Ref<engine::Rect> tray;

    bool isTrayAside = false;
    float coveredBefore = 0;
    Vec2 viewBefore{0};
    float zoomBefore = 0;
    /// Whether the player had panned or pinched to the view before, which is then theirs again afterwards.
    bool playersBefore = false;

    DESCRIBED(RoomFraming);
};

} // namespace trovelle
