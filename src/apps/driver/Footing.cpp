#include "apps/driver/Footing.hpp"

#include "apps/driver/Areas.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/neighbours/characters/BaseCharacterInteraction.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace driver {
namespace {

using namespace trovelle;
using Piece = PlaceableDecorationItemController;

/// The point between the feet: a standing character's node is at the far corner of its cell; one on a spot
/// hangs from the anchor.
Vec2 FeetOf(const CharacterDragingController& character) {
    if (character.IsOnFurniture() && character.CurrentPivot() && character.CurrentPivot()->Pivot()) {
        return Vec2(character.CurrentPivot()->Pivot()->Position());
    }
    return Vec2(character.GetNode().Position()) + CharacterDragingController::toFeet;
}

Ref<Piece> PieceAt(Vec2 feet, Ref<Piece> own) {
    for (const auto room : DecorationManager::Instance()->AllRooms()) {
        if (!room->GetNode().ActiveInHierarchy()) {
            continue;
        }
        const Vec3i cell = room->CellAt(feet);
        for (const auto piece : room->GetComponentsInChildren<Piece>()) {
            const bool stands = piece->Placed() && !piece->IsStacked() && piece != own &&
                                piece->PlaceableType() != PlaceableType::Carpet;
            if (stands && piece->ItemArea().Contains(cell)) {
                return piece;
            }
        }
    }
    return nullptr;
}

} // namespace

std::optional<std::string> DrawnOverFeet(const engine::Node& figure, const engine::Node* own) {
    const std::optional<engine::Bounds> area = AimedArea(figure);
    if (!area) {
        return std::nullopt;
    }
    constexpr float feetShare = 0.1f;
    const Vec2 feet(area->Center().x, area->min.y + area->Size().y * feetShare);
    // A glow drawn over the feet hides nothing.
    constexpr float solid = 0.9f;
    for (const Ref<Node>& over : SpritesOver(figure, feet)) {
        const auto sprite = over->GetComponent<engine::SpriteRenderer>();
        const bool isOwn = own && over->IsWithin(*own);
        if (!over->GetComponentInParent<BaseCharacterInteraction>() && !isOwn && sprite &&
            sprite->GetColor().a >= solid) {
            return figure.Path() + " stands in " + over->Path();
        }
    }
    return std::nullopt;
}

std::optional<std::string> StandsIn(CharacterDragingController& character) {
    const auto spot = character.IsOnFurniture() ? character.CurrentPivot() : nullptr;
    const auto own = spot ? spot->GetComponentInParent<Piece>() : nullptr;
    const Vec2 feet = FeetOf(character);
    if (const auto piece = PieceAt(feet, own)) {
        return character.GetNode().Path() + " has its feet in the cells of " + piece->GetNode().Path();
    }
    // In a seat or a bed, or behind a stove seen from behind, its piece is drawn over the legs as it should
    // be.
    return DrawnOverFeet(character.GetNode(), own ? &own->GetNode() : nullptr);
}

} // namespace driver
