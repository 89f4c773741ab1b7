#pragma once

#include "engine/render/SpriteSorting.hpp"
#include "game/Common.hpp"

namespace trovelle {

class EditableRoom;
class PlaceableDecorationItemController;

/// Keeps the lock's badge of a ghost from reading as a badge on the furniture that stands before the ghost:
/// where a piece resting in the room is drawn over it, the badge moves within the ghost to the nearest place
/// that no such piece covers, and hides where there is none. It sits on the locked look, beside the badge.
class BadgeOffFurniture : public Component {
private:
    void Awake() override;
    void LateUpdate() override;
    void Place();
    /// Finds, once, what the badge draws and where on its ghost it may go; false while it draws nothing.
    bool Measure();
    /// What the pieces resting in the room draw over the badge, in the world, of what lies within reach.
    std::vector<engine::Bounds> Covers(const EditableRoom& room, const engine::Bounds& reach);

    Ref<engine::SpriteRenderer> ghost;
    Ref<Node> badge;
    std::optional<Vec3> home;
    /// What the badge draws, in the world, from where it stands unmoved.
    std::optional<engine::Bounds> drawnFromHome;
    /// The ways it may move within its ghost, the shortest first.
    std::vector<Vec2> shifts;
    std::vector<engine::Bounds> seenCovers;
    /// Pieces grow in and squash as they land, so the badge is placed again in each frame until then.
    double placeUntil = 0;

    DESCRIBED(BadgeOffFurniture);
};

} // namespace trovelle
