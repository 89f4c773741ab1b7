#include "apps/driver/Footing.hpp"

#include "apps/driver/Areas.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/neighbours/characters/BaseCharacterInteraction.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/room/EditableRoom.hpp"

#include <map>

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

/// Whether the sprite paints the point of the screen: within its picture's outline, or anywhere in its
/// rectangle where the picture has none.
bool Paints(const engine::SpriteRenderer& sprite, Vec2 pixels) {
    const Ref<engine::Picture> picture = sprite.GetPicture();
    const auto camera = engine::Camera::Main();
    if (!picture || picture->Outline().empty() || !camera) {
        return true;
    }
    const Vec2 point(sprite.GetNode().WorldToLocal(Vec3(camera->ScreenToWorld(pixels), 0)));
    const Vec2 scale =
        Vec2(sprite.FlipX() ? -1 : 1, sprite.FlipY() ? -1 : 1) * sprite.Size() / picture->Size();
    const std::vector<Vec2>& outline = picture->Outline();
    bool inside = false;
    for (size_t index = 0, before = outline.size() - 1; index < outline.size(); before = index++) {
        const Vec2 a = outline[index] * scale;
        const Vec2 b = outline[before] * scale;
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

/// A solid prop drawn over a good part of the figure's legs and hips, as a mailbox that stands just before
/// one side of it: judged by what the prop paints, so only props with an outline count.
template <class Counts>
std::optional<Ref<Node>> BesideAndBefore(const engine::Node& figure, const engine::Bounds& area,
                                         const Counts& counts) {
    constexpr int across = 6;
    constexpr int up = 4;
    constexpr float legsShare = 0.45f;
    constexpr int enough = 3;
    std::map<const Node*, int> painted;
    for (int column = 0; column < across; ++column) {
        for (int row = 0; row < up; ++row) {
            const Vec2 share((column + 0.5f) / across, legsShare * (row + 0.5f) / up);
            const Vec2 point = area.min + area.Size() * share;
            for (const Ref<Node>& over : SpritesOver(figure, point)) {
                const auto sprite = over->GetComponent<engine::SpriteRenderer>();
                const auto picture = sprite ? sprite->GetPicture() : nullptr;
                if (counts(over) && picture && !picture->Outline().empty() && Paints(*sprite, point) &&
                    ++painted[over.Get()] >= enough) {
                    return over;
                }
            }
        }
    }
    return std::nullopt;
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
    const auto counts = [&](const Ref<Node>& over) {
        const auto sprite = over->GetComponent<engine::SpriteRenderer>();
        const bool isOwn = own && over->IsWithin(*own);
        return !over->GetComponentInParent<BaseCharacterInteraction>() && !isOwn && sprite &&
               sprite->GetColor().a >= solid;
    };
    for (const Ref<Node>& over : SpritesOver(figure, feet)) {
        if (counts(over)) {
            return figure.Path() + " stands in " + over->Path();
        }
    }
    if (const auto beside = BesideAndBefore(figure, *area, counts)) {
        return figure.Path() + " stands in " + (*beside)->Path();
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
