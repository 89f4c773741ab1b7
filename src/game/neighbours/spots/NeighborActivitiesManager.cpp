#include "game/neighbours/spots/NeighborActivitiesManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Search.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/visitors/Base_AdCharacter.hpp"
#include "game/pickups/gift/MirelGiftActivity.hpp"
#include "game/pickups/litter/Litter.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/Scenery.hpp"

namespace trovelle {
namespace {

using Spot = NeighborActivitiesManager::Spot;
using Spots = NeighborActivitiesManager::Spots;

bool HasTag(Ref<PlaceableDecorationItemPivotData> data, ActivityTag tag) {
    return data && std::ranges::count(data->SpawnableTags(), tag) > 0;
}

Spots Where(Spots spots, auto wanted) {
    std::erase_if(spots, [&](Spot spot) { return !spot || !wanted(spot); });
    return spots;
}

Spot Choose(const Spots& candidates, const std::string& identifier) {
    if (candidates.empty()) {
        return nullptr;
    }
    const Spots preferred = Where(candidates, [&](Spot spot) { return spot->identifier == identifier; });
    return identifier.empty() || preferred.empty() ? engine::Random::Pick(candidates) : preferred.front();
}

/// Two figures whose anchors are nearer than this, across and up the screen, are drawn in one another.
constexpr Vec2 besideUnits{1.1f, 0.6f};

/// A piece of litter that lies just before the feet is drawn over them: one who stood there would seem to
/// stand in a box or a heap of dust.
bool LitterBefore(Vec2 anchor, const engine::Bounds& feet) {
    return std::ranges::any_of(engine::FindAllInScene<Litter>(), [&](const auto& piece) {
        const Ref<Node> visuals = piece->VisualsContainer();
        return piece->GetNode().ActiveInHierarchy() && visuals && piece->GetNode().Position().y < anchor.y &&
               std::ranges::any_of(
                   visuals->GetComponentsInChildren<engine::SpriteRenderer>(),
                   [&](const auto& picture) {
                       return picture->GetNode().ActiveInHierarchy() &&
                              picture->WorldBounds().Contains(feet.Center());
                   });
    });
}

/// A piece of litter just behind someone shows past her legs and hair, and a tap on it finds her: much of its
/// picture within her figure, as one who stands covers it.
bool LitterBehind(Vec2 anchor) {
    constexpr engine::Bounds body{{-0.36f, -0.05f}, {0.36f, 1.2f}};
    constexpr float muchOfIt = 0.15f;
    const engine::Bounds figure{anchor + body.min, anchor + body.max};
    return std::ranges::any_of(engine::FindAllInScene<Litter>(), [&](const auto& piece) {
        const Ref<Node> visuals = piece->VisualsContainer();
        if (!piece->GetNode().ActiveInHierarchy() || !visuals || piece->GetNode().Position().y <= anchor.y) {
            return false;
        }
        return std::ranges::any_of(
            visuals->GetComponentsInChildren<engine::SpriteRenderer>(), [&](const auto& picture) {
                const engine::Bounds drawn = picture->WorldBounds();
                const Vec2 by =
                    glm::max(glm::min(drawn.max, figure.max) - glm::max(drawn.min, figure.min), Vec2(0));
                return picture->GetNode().ActiveInHierarchy() &&
                       by.x * by.y > muchOfIt * drawn.Size().x * drawn.Size().y;
            });
    });
}

Vec2 AnchorOf(const ActivityItemPivot& spot) {
    const Ref<Node> anchor = spot.Pivot() ? spot.Pivot() : Ref<Node>(&spot.GetNode());
    return Vec2(anchor->Position());
}

bool IsSeat(const ActivityItemPivot& spot) {
    return HasTag(spot.pivotData, ActivityTag::ActivitySit);
}

/// What the visitors cover with their offers where they wait, or walk to wait; looked for once a search, as a
/// zone has only a spot or two for them among its hundreds of nodes.
std::vector<engine::Bounds> VisitorsWaiting() {
    std::vector<engine::Bounds> waiting;
    for (const auto& visits : engine::FindAllInScene<Base_AdCharacter>()) {
        if (const auto area = visits->Waits()) {
            waiting.push_back(*area);
        }
    }
    return waiting;
}

} // namespace

DESCRIBE(NeighborActivitiesManager, Component) {
    type.Field("basePivotsDatas", &NeighborActivitiesManager::basePivotsDatas);
    type.Field("figure", &NeighborActivitiesManager::figure);
}

std::vector<Vec2> NeighborActivitiesManager::OwnPlaces() const {
    std::vector<Vec2> places;
    for (const Spot& spot : spots) {
        if (spot && !spot->ownerID.empty() && spot->GetNode().ActiveInHierarchy()) {
            places.push_back(AnchorOf(*spot));
        }
    }
    return places;
}

engine::Bounds NeighborActivitiesManager::FigureOn(const ActivityItemPivot& spot) const {
    const Ref<Node> anchor = spot.Pivot() ? spot.Pivot() : Ref<Node>(&spot.GetNode());
    const Vec2 at(anchor->Position());
    return {at + figure.min, at + figure.max};
}

// Furniture in a room that is switched off keeps its spots, but nobody could be seen on them; nor on a spot
// that lies under the HUD or off the screen in the view where the player meets it. Nobody stands in a flower
// bed or a mailbox either, a prop before the anchor drawn over the legs, nor just behind litter on a room's
// floor, nor just before it; a seat, though, is in its bench. Nor in another piece, on the cell before a
// stove that a table holds. Nor with the feet lower than the tops of the HUD's bottom row, between two of its
// buttons, where the player sees someone who stands in the HUD.
bool NeighborActivitiesManager::IsOffered(const ActivityItemPivot& spot) const {
    const engine::Bounds figureOnSpot = FigureOn(spot);
    // The figure sorts by its anchor, and its feet reach below it.
    const Vec2 anchor = figureOnSpot.min - figure.min;
    const engine::Bounds feet{anchor + Vec2(0, figure.min.y), anchor};
    const auto scenery = Scenery::Current();
    const bool seat = Serves(spot, ActivityTag::ActivitySit);
    const bool inProp = !seat && ((scenery && scenery->Hides(anchor, feet)) || LitterBefore(anchor, feet));
    const bool hidesLitter = !IsSeat(spot) && LitterBehind(anchor);
    return spot.GetNode().ActiveInHierarchy() && PlayerView::Shows(figureOnSpot) &&
           !PlayerView::InBottomRow({Vec2(figureOnSpot.min.x, anchor.y), figureOnSpot.max}) && !inProp &&
           !hidesLitter && !spot.IsCrowded();
}

Spots NeighborActivitiesManager::Offered() const {
    return Where(spots, [this](Spot spot) { return IsOffered(*spot); });
}

// Nor is a spot taken that the view as the game has left it shows only in part: the player would see the
// newcomer half under a button until a pan. Nor one where the newcomer would stand in a visitor who waits at
// the door, their bubble and the visitor's offer drawn over one another.
bool NeighborActivitiesManager::IsFree(Spot spot, const std::vector<engine::Bounds>& visitors) const {
    const engine::Bounds figureOnSpot = FigureOn(*spot);
    const auto byVisitor = [&](const engine::Bounds& visitor) { return visitor.Overlaps(figureOnSpot); };
    return spot->CanTakePivot() && IsOffered(*spot) && !HasSomeoneBeside(*spot) && !StandsByAvatar(*spot) &&
           !StandsByGift(*spot) && !PlayerView::HidesPartlyAtRest(figureOnSpot) &&
           std::ranges::none_of(visitors, byVisitor);
}

// The gift's box stays where it is, as the avatar does: one who stood just before it, as on the lawn below
// it at home, would have her hair in its bottom and her "!" on its ribbon, and one just behind it would show
// a head over its lid.
bool NeighborActivitiesManager::StandsByGift(const ActivityItemPivot& spot) const {
    const engine::Bounds figureOnSpot = FigureOn(spot);
    return std::ranges::any_of(engine::FindAllInScene<MirelGiftActivity>(), [&](const auto& gift) {
        const auto box = gift->BoxCollider();
        return box && gift->Box() && gift->Box()->ActiveInHierarchy() &&
               box->WorldBounds().Overlaps(figureOnSpot);
    });
}

// Nor one just before the player's avatar, where the bubble of whoever stood there would be drawn over the
// avatar's face and read as the avatar's; nor one just behind it, where the avatar would hide all of them but
// the face and their "!" would float over the avatar's head.
bool NeighborActivitiesManager::StandsByAvatar(const ActivityItemPivot& spot) const {
    constexpr Vec2 bubbleReach{0.8f, 2.2f};
    constexpr float hiddenReach = 1.2f;
    const auto characters = MirelGameManager::UserCharactersManager();
    const auto avatar = characters ? characters->PlayerAvatar() : nullptr;
    if (!avatar || !avatar->GetNode().ActiveInHierarchy()) {
        return false;
    }
    const Vec2 apart = StandingRoom::FeetOf(*avatar) - AnchorOf(spot);
    return std::abs(apart.x) < bubbleReach.x && apart.y > -hiddenReach && apart.y < bubbleReach.y;
}

// Two who sit side by side sit as their bench was made; one who stands needs a figure's width of its own. On
// a spot that is nobody's own place, its height too: one a little before another, as on the lawn just before
// Varra's place, has her head in the other's hem and her "!" over the other's dress, where it has no clear
// place that points at her. A neighbour's own place is kept for her as it was, since she has nowhere else in
// sight to go.
bool NeighborActivitiesManager::HasSomeoneBeside(const ActivityItemPivot& spot) const {
    const Vec2 at = AnchorOf(spot);
    const float depth = spot.ownerID.empty() ? figure.max.y - figure.min.y : besideUnits.y;
    return std::ranges::any_of(spots, [&](Spot other) {
        if (!other || other.Get() == &spot || !other->IsUsed() || (IsSeat(spot) && IsSeat(*other))) {
            return false;
        }
        const Vec2 apart = glm::abs(AnchorOf(*other) - at);
        return apart.x < besideUnits.x && apart.y < depth;
    });
}

Spots NeighborActivitiesManager::FreeWithTag(const Spots& from, ActivityTag tag) const {
    const std::vector<engine::Bounds> visitors = VisitorsWaiting();
    return Where(from, [&](Spot spot) { return IsFree(spot, visitors) && HasTag(spot->pivotData, tag); });
}

void NeighborActivitiesManager::AddActivities(const Spots& added) {
    for (const Spot spot : added) {
        AddActivity(spot);
    }
}

void NeighborActivitiesManager::AddActivity(Spot spot) {
    if (std::ranges::count(spots, spot) == 0) {
        spots.push_back(spot);
    }
}

void NeighborActivitiesManager::RemoveActivities(const Spots& removed) {
    for (const Spot spot : removed) {
        RemoveActivity(spot);
    }
}

void NeighborActivitiesManager::CleanActivities() {
    spots.clear();
    hobbyActivitySpot.clear();
}

bool NeighborActivitiesManager::Serves(const ActivityItemPivot& spot, ActivityTag tag) const {
    return HasTag(spot.pivotData, tag) || std::ranges::any_of(basePivotsDatas, [&](auto family) {
               return HasTag(family, tag) && HasTag(spot.pivotData, family->SpawnableTags().front());
           });
}

Spots NeighborActivitiesManager::FreeWithAccess(ActivityTag tag, AceptableMask access) const {
    const std::vector<engine::Bounds> visitors = VisitorsWaiting();
    return Where(spots, [&](Spot spot) {
        return IsFree(spot, visitors) && engine::HasAnyFlag(spot->aceptableMask, access) &&
               Serves(*spot, tag);
    });
}

Spot NeighborActivitiesManager::GetFreeActivityWithTag(ActivityTag tag, AceptableMask mask,
                                                       const std::string& identifier) const {
    Spots candidates;
    for (const auto access : {AceptableMask::Public, AceptableMask::Friend, AceptableMask::Owner}) {
        if (!engine::HasAnyFlag(mask, access)) {
            continue;
        }
        Spots found = FreeWithAccess(tag, access);
        if (access == AceptableMask::Public && found.empty()) {
            Log::Info("Public activities nos has tag {}", engine::EnumName(tag));
        }
        if (access == AceptableMask::Friend && !found.empty()) {
            found.resize(1);
        }
        candidates.insert(candidates.end(), found.begin(), found.end());
    }
    return Choose(candidates, identifier);
}

Spot NeighborActivitiesManager::GetFreeActivityNeighbor(ActivityTag tag, const std::string& ownerID,
                                                        const std::string& identifier) const {
    const Spots owned = Where(spots, [&](Spot spot) { return spot->ownerID == ownerID; });
    if (owned.empty()) {
        Log::Error("CAN NOT FIND {} PIVOT WITH OWNER {}", engine::EnumName(tag), ownerID);
    }
    const Spots candidates = FreeWithTag(owned, tag);
    if (candidates.empty()) {
        return nullptr;
    }
    if (!identifier.empty()) {
        Log::Info("FINDING WITH IDENTIFIER {}", identifier);
    }
    const Spot chosen = Choose(candidates, identifier);
    if (!identifier.empty() && chosen->identifier == identifier) {
        Log::Info("FINISH FIND WITH IDENTIFIER {}", chosen->identifier);
    } else {
        Log::Info("FAIL TO FIND WITH IDENTIFIER {}", identifier);
    }
    return chosen;
}

Spot NeighborActivitiesManager::GetFreeActivityZone(ActivityTag tag, ActivityZoneType zone,
                                                    const std::string& identifier) const {
    const Spots inZone =
        Where(spots, [zone](Spot spot) { return zone != ActivityZoneType::None && spot->zoneType == zone; });
    if (inZone.empty()) {
        Log::Error("CAN NOT FIND {} PIVOT WITH ZONE {}", engine::EnumName(tag), engine::EnumName(zone));
    }
    return Choose(FreeWithTag(inZone, tag), identifier);
}

void NeighborActivitiesManager::AddHobbySpot(Ref<HobbyActivitySpot> spot) {
    hobbyActivitySpot.emplace(spot->IDSpot(), spot);
    Log::Info("FINISH TO ADD SPOT {}", spot->IDSpot());
}

Task<bool> NeighborActivitiesManager::PlayHobbySpot(std::string spotID, HobbyOuting outing) {
    const auto found = hobbyActivitySpot.find(spotID);
    if (found == hobbyActivitySpot.end() || !found->second) {
        Log::Error("FAIL TO FIND HOBBY SPOT BY ID {}", spotID);
        co_return false;
    }
    co_return co_await found->second->PlayHobbySpot(std::move(outing));
}

} // namespace trovelle
