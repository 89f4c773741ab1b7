#include "game/pickups/litter/Litter.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/house/compacts/elements/UnlockableElementGrid.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/BaseCharacterInteraction.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/pickups/gift/MirelGiftActivity.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr Color editingTint{0.5f, 0.5f, 0.5f, 1};
constexpr Vec3 toCellMiddle{0, 0.25f, -0.01f};
constexpr int everyCell = 1000;

bool DrawsOver(const Node& thing, const engine::Bounds& litter) {
    return std::ranges::any_of(
        thing.GetComponentsInChildren<engine::SpriteRenderer>(), [&](const auto& picture) {
            return picture->GetNode().ActiveInHierarchy() && picture->WorldBounds().Overlaps(litter);
        });
}

/// A locked piece's pale ghost and its badge take no cells of the floor, yet they are drawn over litter on or
/// just behind the cells they stand on; so is the gift box and its glow over the cells behind it.
bool UnderSomething(const EditableRoom& room, Vec2 middle) {
    const engine::Bounds litter{middle + Vec2(-0.3f, 0), middle + Vec2(0.3f, 0.7f)};
    const auto ghosts = room.GetNode().GetComponentsInChildren<UnlockableElementGrid>();
    const auto gifts = engine::FindAllInScene<MirelGiftActivity>();
    return std::ranges::any_of(ghosts,
                               [&](const auto& ghost) { return DrawsOver(ghost->GetNode(), litter); }) ||
           std::ranges::any_of(gifts, [&](const auto& gift) {
               return gift->GetNode().ActiveInHierarchy() && gift->GetNode().Position().y < middle.y &&
                      DrawsOver(gift->GetNode(), litter);
           });
}

// Judged in the view the player is left with, which the home room's pull and the HUD's clearance may have
// drawn away from the zone's first view: a piece seen whole there could lie half under a button here.
bool IsHidden(const EditableRoom& room, const CellBox& cell) {
    const Vec3 middle = room.CornerOf(cell.origin) + toCellMiddle;
    if (!PlayerView::PickupSeenWhenLeft(Vec2(middle)) || UnderSomething(room, Vec2(middle))) {
        return true;
    }
    return std::ranges::any_of(engine::Physics::OverlapPointAll(middle), [&](Ref<engine::Collider> collider) {
        // Only what takes touches would take those meant for the litter. People walk on, and can be led
        // aside.
        const Ref<Node> node = collider->GetNode();
        return !node->IsWithin(room.GetNode()) && node->Position().y < middle.y &&
               engine::EventSystem::FindTouchHandler(node) &&
               !node->GetComponentInParent<BaseCharacterInteraction>();
    });
}

/// Where a neighbour's feet will be once the HUD is back. During a talk the view is its close-up, which may
/// cut whom it likes: the view the talk gives back shows everyone whole or out of sight, so nobody steps into
/// it then, where a bag laid for the floor she would have stepped to stood behind her bubble as she stayed.
Vec2 OnceInView(const NeighborInteractionController& neighbour) {
    return NeighborInteractionController::ViewAfterTalk() ? neighbour.StandsAt()
                                                          : neighbour.StandsOnceInView();
}

/// Where a neighbour's feet will be: one whom the view that the game has left shows only in part steps into
/// it as soon as the HUD is back, onto the floor where litter laid for her old place would lie under her
/// bubble or behind her.
Vec2 FeetWhenSettled(const CharacterDragingController& character) {
    const auto* neighbour = dynamic_cast<const NeighborInteractionController*>(&character);
    return neighbour ? OnceInView(*neighbour) : StandingRoom::FeetOf(character);
}

/// Where everyone who stands about has their feet; the avatar, who is set down only once the rooms are
/// furnished, after their litter, where the player left her.
std::vector<Vec2> FeetAbout() {
    std::vector<Vec2> feet;
    for (const auto& character : engine::FindAllInScene<CharacterDragingController>()) {
        if (character->GetNode().ActiveInHierarchy()) {
            feet.push_back(FeetWhenSettled(*character));
        }
    }
    const auto characters = MirelGameManager::UserCharactersManager();
    if (characters && !characters->PlayerAvatar()) {
        feet.push_back(Vec2(characters->PlayerAvatarData().Position()) + CharacterDragingController::toFeet);
    }
    return feet;
}

/// What the largest of the pieces' pictures, a carton, covers about the cell's middle; with a big bag, which
/// stands taller and leans to the right, what either covers.
engine::Bounds PieceAt(Vec2 middle, bool orBag = false) {
    const engine::Bounds carton{{-0.48f, -0.17f}, {0.48f, 0.62f}};
    const engine::Bounds either{carton.min, {0.71f, 0.85f}};
    const engine::Bounds& covered = orBag ? either : carton;
    return {middle + covered.min, middle + covered.max};
}

/// Whether a piece there would be drawn over the legs of someone who stands just behind it, or lie behind
/// someone who stands before it: what stands before a figure is drawn over it, so a box at the avatar's toes
/// would seem to have her stand in it, and a heap just behind her shows past her legs and her hair, where a
/// tap on it finds her. The legs reach down to the shadow at the feet, which a box just before them covers.
bool HidesSomeone(Vec2 middle, const std::vector<Vec2>& feetAbout, bool orBag) {
    constexpr engine::Bounds legs{{-0.25f, -0.2f}, {0.25f, 0.6f}};
    constexpr engine::Bounds figure{{-0.36f, -0.05f}, {0.36f, 1.2f}};
    const engine::Bounds piece = PieceAt(middle, orBag);
    return std::ranges::any_of(feetAbout, [&](Vec2 feet) {
        const engine::Bounds& covered = feet.y > middle.y ? legs : figure;
        return piece.Overlaps({feet + covered.min, feet + covered.max});
    });
}

/// Where the overhead canvas stands once its neighbour has grown whole: one who has just taken their place
/// still pops up from nothing, with the canvas drawn in at their feet.
Vec2 OverheadWhenWhole(const Node& neighbour, const Node& overhead) {
    if (overhead.Parent() != &neighbour) {
        return Vec2(overhead.Position());
    }
    return Vec2(neighbour.Position()) + Vec2(overhead.LocalPosition());
}

/// Where each neighbour who has taken their place may show a bubble: over their head once they have stepped
/// into the view, whether it shows yet or pops up later, as their overhead canvas draws it at its largest as
/// it bobs.
std::vector<engine::Bounds> BubblesAbout() {
    constexpr engine::Bounds overHead{{-0.36f, 0.13f}, {0.36f, 0.96f}};
    std::vector<engine::Bounds> bubbles;
    for (const auto& neighbour : engine::FindAllInScene<NeighborInteractionController>()) {
        const Ref<Node> overhead = neighbour->GetNode().Find("Overhead");
        if (neighbour->IsAbout() && neighbour->GetNode().ActiveInHierarchy() && overhead) {
            const Vec2 stepped = OnceInView(*neighbour) - StandingRoom::FeetOf(*neighbour);
            const Vec2 at = OverheadWhenWhole(neighbour->GetNode(), *overhead) + stepped;
            bubbles.push_back({at + overHead.min, at + overHead.max});
        }
    }
    return bubbles;
}

/// A bubble is drawn over the world, so a piece behind one would be hard to tap, and its clearing pie would
/// stack on the bubble.
bool UnderBubble(Vec2 middle, const std::vector<engine::Bounds>& bubbles, bool orBag) {
    const engine::Bounds piece = PieceAt(middle, orBag);
    return std::ranges::any_of(bubbles, [&](const engine::Bounds& bubble) { return bubble.Overlaps(piece); });
}

/// Who stands about, and where their bubbles go, as the litter is laid.
struct About {
    std::vector<Vec2> feet = FeetAbout();
    std::vector<engine::Bounds> bubbles = BubblesAbout();
};

/// The neighbours' own places too, to which they come back once a room's litter of the day lies: a box laid
/// just behind Trovelle's place had showed past her skirt.
About AboutOnTheirReturn() {
    About about;
    if (const auto spots = MirelGameManager::NeighborActivitiesManager()) {
        std::ranges::copy(spots->OwnPlaces(), std::back_inserter(about.feet));
    }
    return about;
}

bool HidesSomething(const EditableRoom& room, const CellBox& cell, const About& about, bool orBag) {
    const Vec2 middle(room.CornerOf(cell.origin) + toCellMiddle);
    return IsHidden(room, cell) || HidesSomeone(middle, about.feet, orBag) ||
           UnderBubble(middle, about.bubbles, orBag);
}

} // namespace

std::vector<CellBox> Litter::ScatterCells(const EditableRoom& room, int count, bool beforeTheReturn,
                                          bool orBag) {
    std::vector<CellBox> cells =
        room.GetRandomPositionsForPlaceables(OneCell(), PlaceableType::Floor, everyCell);
    const About about = beforeTheReturn ? AboutOnTheirReturn() : About();
    std::ranges::stable_partition(
        cells, [&](const CellBox& cell) { return !HidesSomething(room, cell, about, orBag); });
    cells.resize(std::min<std::size_t>(cells.size(), std::max(count, 1)));
    return cells;
}

std::vector<CellBox> Litter::CellsInSight(const EditableRoom& room, int count) {
    std::vector<CellBox> cells =
        room.GetRandomPositionsForPlaceables(OneCell(), PlaceableType::Floor, everyCell);
    const About about;
    std::erase_if(cells, [&](const CellBox& cell) { return HidesSomething(room, cell, about, false); });
    cells.resize(std::min<std::size_t>(cells.size(), std::max(count, 0)));
    return cells;
}

// Only the gift's box is judged over it among what is drawn over a room's cells: a piece flies over the
// room's front wall or out of doors as well, where no locked piece stands.
bool Litter::LandsInSight(Vec2 point, bool wholly) {
    const About about;
    const auto gifts = engine::FindAllInScene<MirelGiftActivity>();
    const engine::Bounds piece{point + Vec2(-0.3f, 0), point + Vec2(0.3f, 0.7f)};
    const bool underGift = std::ranges::any_of(gifts, [&](const auto& gift) {
        return gift->GetNode().ActiveInHierarchy() && gift->GetNode().Position().y < point.y &&
               DrawsOver(gift->GetNode(), piece);
    });
    const bool clearOfFigures = !HidesSomeone(point, about.feet, false) || !wholly;
    return PlayerView::ShowsPickupWhenLeft(point) && !underGift && clearOfFigures &&
           !UnderBubble(point, about.bubbles, false);
}

DESCRIBE(Litter, Component) {
    type.Field("trashRenderer", &Litter::trashRenderer).Required();
    type.Field("trashSprites", &Litter::trashSprites);
    type.Field("sorting", &Litter::sorting).Required();
    type.Field("visualsContainer", &Litter::visualsContainer).Required();
    type.Field("particles", &Litter::particles);
    type.Field("tapsRequired", &Litter::tapsRequired);
}

void Litter::Start() {
    MirelGameManager::DecorationManager()->SwitchEditMode.Add(this, &Litter::SwitchEditMode);
}

void Litter::ToggleInteraction(bool flag) {
    GetComponent<engine::Collider>()->SetEnabled(flag);
}

void Litter::SwitchEditMode(bool editing) {
    ToggleInteraction(!editing);
    trashRenderer->SetColor(editing ? editingTint : Color());
    if (particles) {
        particles->SetActive(!editing);
    }
}

void Litter::StandIn(EditableRoom& room, const CellBox& cell) {
    room.SetPlaceableParent(GetNode(), PlaceableType::Floor);
    GetNode().SetPosition(room.CornerOf(cell.origin) + toCellMiddle);
}

void Litter::ResetPunch() {
    engine::Tween::CancelAll(visualsContainer);
    visualsContainer->SetLocalScale(Vec3(1));
}

} // namespace trovelle
