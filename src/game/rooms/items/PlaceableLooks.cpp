/*
 * Decides how a piece of furniture looks where it stands: which view shows, whether it is
 * mirrored, what order its sprites draw in, its tint and its landing animation. It reads the
 * orientation, anchor and position that the placing code sets, so those must be current before the
 * order is worked out. A piece on a carrier takes both its mirroring and its order relative to
 * that carrier, and turning a carrier turns its load too. The mirror sign sits on the piece's own
 * node while squashing and growing scale the views node below it, so the two do not overwrite each
 * other.
 */
#include "engine/animation/Tween.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/SortingGroup.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/haptics/VibrationsManager.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/FurnitureSlice.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/items/StackManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

using Item = PlaceableDecorationItemController;
using engine::Ease;
using engine::Tween;

// One cell's step leaves room between neighbouring columns: the piece itself takes the base order,
// its load goes at +1 and a sitter at +2.
constexpr int ordersPerCell = 3;
constexpr float squashSeconds = 0.125f;
constexpr float growSeconds = 0.5f;
constexpr Vec3 squashed{1.15f, 0.85f, 1};
constexpr Color lockedColor{0.5f, 0.5f, 0.5f, 1};
/// How far a sitter's body reaches to either side of the hips.
constexpr float sitterReach = 0.35f;

} // namespace

void Item::SetOrientation(Orientation orientation) {
    currentOrientation = orientation;
    if (backContainer) {
        const bool showsFront = orientation == Orientation::Front || orientation == Orientation::Left;
        frontContainer->SetActive(showsFront);
        backContainer->SetActive(!showsFront);
        if (lighting) {
            // Both views need a "Bulb" child when the piece has a light, because the one lamp is
            // moved to the bulb of whichever view shows.
            const Ref<Node> view = showsFront ? frontContainer : backContainer;
            lighting->GetNode().SetLocalPosition(view->Find("Bulb")->LocalPosition());
        }
    }
    ApplyMirror();
    if (stackManager) {
        for (const auto carried : stackManager->CurrentPlaceables()) {
            carried->SetOrientation(orientation);
        }
    }
    onRotate.Raise();
}

void Item::ApplyMirror() {
    // A carried node already inherits its carrier's flip, so only the difference is applied. With
    // both mirrored the scale is 1 and the carrier's -1 still flips it; with only the carrier
    // mirrored, -1 times -1 draws the piece unflipped.
    const bool inheritsMirror = IsStacked() && CarriedBy()->PlaceableParent()->IsMirrored();
    Tween::CancelAll(GetNode());
    GetNode().SetLocalScale({IsMirrored() != inheritsMirror ? -1 : 1, 1, 1});
}

int Item::OrderOfColumn(float worldX) const {
    if (IsStacked()) {
        // Recursion ends at the piece that stands in the room, so a load always comes one order
        // above whatever carries it.
        return CarriedBy()->PlaceableParent()->OrderOfColumn(worldX) + 1;
    }
    // The cast drops the fraction: a point 2.5 slice widths from the anchor counts as 2 cells
    // behind, which is 6 orders lower.
    const int cellsBehindAnchor = static_cast<int>(std::abs(worldX - currentPos.x) / FurnitureSlice::width);
    return myCurrentRoom->SortingOrderOf(anchor) - ordersPerCell * cellsBehindAnchor;
}

// The views' children come from the template, and entering decoration asks every piece for them.
const std::vector<Ref<engine::SpriteRenderer>>& Item::Sprites() const {
    // The search runs once, so a sprite added to a view later is neither sorted nor tinted through
    // this list.
    if (spritesFound) {
        return sprites;
    }
    for (const auto view : {frontContainer, backContainer}) {
        if (!view) {
            continue;
        }
        for (const auto& child : view->OwnedChildren()) {
            if (const auto sprite = child->GetComponent<engine::SpriteRenderer>()) {
                sprites.push_back(sprite);
            }
        }
    }
    spritesFound = true;
    return sprites;
}

void Item::SetSorting() {
    const float direction = IsMirrored() ? -1 : 1;
    for (const auto sprite : Sprites()) {
        if (const auto slice = sprite.As<FurnitureSlice>()) {
            // The slice's middle is measured in the unflipped picture, so a mirrored piece looks
            // on the other side of its position.
            slice->SetSortingOrder(OrderOfColumn(currentPos.x + direction * slice->Middle()));
        } else if (PlaceableType() == PlaceableType::Wall) {
            // Behind all that stands on the floor, and among themselves by the distance along the wall.
            const int along = std::min(anchor.x, anchor.y);
            sprite->SetSortingOrder(myCurrentRoom->SortingOrderOf(myCurrentRoom->MaxGridLimit()) - 2 - along);
        }
    }
    for (const auto pivot : pivots) {
        SortSpot(*pivot->Pivot());
    }
}

void Item::SortSpot(Node& spot) const {
    const Vec2 offset = Vec2(spot.LocalPosition()) * Vec2(IsMirrored() ? -1 : 1, 1);
    const bool isSeat = spot.Tag() == "Seat";
    const int order = isSeat
                          ? OrderOfColumn(currentPos.x + std::max(std::abs(offset.x) - sitterReach, 0.0f)) + 2
                          : myCurrentRoom->SortingOrderOf(myCurrentRoom->CellAt(currentPos + offset));
    spot.GetComponent<engine::SortingGroup>()->SetSortingOrder(order);
}

void Item::SortOverUI(bool hovering) {
    // The group draws it, and its load, as one thing over everything else.
    viewsContainer->SetEnabled(hovering);
}

void Item::ChangeBaseColor(Color color) {
    // Entering and leaving decoration tells every piece in the zone, and most have that colour already.
    if (color == baseColor) {
        return;
    }
    baseColor = color;
    for (const auto sprite : Sprites()) {
        sprite->SetColor(color);
    }
}

void Item::SwitchEditMode(bool editing) {
    const bool isGrey = editing && IsLocked();
    ChangeBaseColor(isGrey ? lockedColor : Color::White());
    for (const auto pivot : pivots) {
        // Whoever sits on a locked piece is greyed and restored along with it.
        if (pivot->IsUsed() && pivot->CharacterPlaced()) {
            pivot->CharacterPlaced()->SetLockedFeedback(isGrey);
        }
    }
}

void Item::PlaceFeedback() {
    if (DecorationManager::Instance()->IsEditingModeOn()) {
        MirelGameManager::VibrationsManager()->SuccessFeedback();
        PlaySound("sfx_furniture_placing");
        // An earlier landing must end first, or two tasks would scale the same node.
        landing.Stop();
        landing = Spawn(Squash());
    }
}

Task<> Item::Squash() {
    Node& views = viewsContainer->GetNode();
    Tween::CancelAll(views);
    // A squash or growth that was cut short leaves the views at some in-between scale, so each
    // landing starts from full size.
    views.SetLocalScale(Vec3(1));
    co_await Tween::Scale(views, squashed, squashSeconds).Eased(Ease::InOutBounce);
    MirelGameManager::ParticlesManager()->PlayParticleInPos("VFX_Land", currentPos);
    co_await Tween::Scale(views, Vec3(1), squashSeconds).Eased(Ease::OutBack);
}

void Item::GrowIn() {
    Node& views = viewsContainer->GetNode();
    views.SetLocalScale(Vec3(0));
    Tween::Scale(views, Vec3(1), growSeconds).Eased(Ease::OutBack);
}

} // namespace trovelle
