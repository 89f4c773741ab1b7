#include "apps/driver/Areas.hpp"
#include "apps/driver/Command.hpp"
#include "apps/driver/Footing.hpp"
#include "apps/driver/LitterSight.hpp"
#include "apps/driver/Pan.hpp"
#include "apps/driver/Sight.hpp"
#include "apps/driver/Signs.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/FollowCamera.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/spots/InWorldActivityPivot.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

#include <fmt/format.h>

// Commands that look at the zone as a player meets it, spot by spot, for what the HUD or the screen's edge
// hides.
namespace driver {
namespace {

using namespace trovelle;
using Neighbor = Ref<NeighborInteractionController>;

constexpr float settleSeconds = 0.5f;

bool AnyoneStepsAside() {
    const auto roster = MirelGameManager::NeighborsManager();
    return roster && std::ranges::any_of(roster->Neighbors(), [](const Neighbor& neighbor) {
               return neighbor && neighbor->IsSteppingAside();
           });
}

/// Lets whoever steps into the view get there first, and the look that follows a half second later, in the
/// view as the zone's limits hold it, settle it: the survey frames each where they stand, and one who shrinks
/// away now grows again elsewhere a moment later.
void AwaitSteps(Simulation& game) {
    constexpr float longestStep = 1;
    constexpr float nextLook = 0.6f;
    constexpr int mostLooks = 3;
    for (int look = 0; look < mostLooks; ++look) {
        game.WaitUntil(longestStep, [] { return !AnyoneStepsAside(); });
        if (!game.WaitUntil(nextLook, AnyoneStepsAside)) {
            return;
        }
    }
}

/// Puts the view where it comes to rest from there, at the zoom at which the zone is first seen: a view left
/// within the pull of a place such as the home's room is drawn onto it, and the player sees it there, not on
/// the way.
void LookFrom(Simulation& game, Vec2 centre) {
    const auto camera = MirelGameManager::CameraController();
    const float zoom = camera->FirstZoom();
    camera->CurrentCamera()->SetOrthographicSize(zoom);
    PanTo(PlayerView::RestsAt(centre, zoom), 0.01f);
    game.Wait(settleSeconds);
    AwaitRest(game);
    AwaitSteps(game);
}

/// Puts the view where the player sees the area.
void LookAt(Simulation& game, const engine::Bounds& area) {
    LookFrom(game, PlayerView::Around(area));
}

/// Gives back the view that a survey found, once it has looked at each thing where the player meets it, and
/// lets whoever had stepped into one of its views go back: what follows in the play meets the view that the
/// game had left, not the last one the survey looked from.
void GiveBack(Simulation& game, const CameraView& found) {
    PutBack(game, found);
    game.Wait(settleSeconds);
    AwaitSteps(game);
}

/// The signs drawn over another's figure or sign in the view that shows this, each once however many views
/// show it.
void AddSignsOverOthers(std::vector<std::string>& faults) {
    for (std::string& fault : SignsOverOthers()) {
        if (std::ranges::count(faults, fault) == 0) {
            faults.push_back(std::move(fault));
        }
    }
}

std::vector<Neighbor> NeighborsAbout() {
    std::vector<Neighbor> about;
    const auto roster = MirelGameManager::NeighborsManager();
    if (!roster) {
        return about;
    }
    for (const Neighbor& neighbor : roster->Neighbors()) {
        if (neighbor && neighbor->IsAbout()) {
            about.push_back(neighbor);
        }
    }
    return about;
}

/// Who stands on the spot now: whoever took it, else its owner, else the next of those about.
Neighbor Occupant(const ActivityItemPivot& spot, const std::vector<Neighbor>& about, size_t& next) {
    for (const Neighbor& neighbor : about) {
        const auto pose = spot.CharacterPlaced();
        if (spot.IsUsed() && pose && pose->GetNode().IsWithin(neighbor->GetNode())) {
            return neighbor;
        }
    }
    if (spot.IsUsed()) {
        return nullptr;
    }
    const auto owns = [&](const Neighbor& neighbor) { return neighbor->ID() == spot.ownerID; };
    const auto owner = std::ranges::find_if(about, owns);
    const Neighbor chosen = owner != about.end() ? *owner : about[next++ % about.size()];
    const auto& tags = spot.pivotData->SpawnableTags();
    chosen->SetActivityPivot(Ref<ActivityItemPivot>(&const_cast<ActivityItemPivot&>(spot)), tags.front());
    return chosen;
}

/// A piece whose cells hold the feet of one who stands, or a prop drawn over them, as if they stood in a
/// sofa's arm, a flower bed or a mailbox. A bench of the town is drawn over whoever sits on it.
std::optional<std::string> StandsInSomething(const ActivityItemPivot& spot,
                                             NeighborInteractionController& neighbor) {
    if (std::ranges::count(spot.pivotData->SpawnableTags(), ActivityTag::ActivitySit) > 0) {
        return std::nullopt;
    }
    return StandsIn(neighbor);
}

/// What of the neighbour and of its bubble is hidden; the bubble shows whether or not it has anything to say.
/// On a spot that is not given while someone stands so near, the bubble may wait out of the view rather than
/// point at nobody or over the other's face: only that nobody is given the spot so keeps it from the player.
std::vector<std::string> Hidden(Simulation& game, NeighborInteractionController& neighbor, bool given) {
    const Ref<Node> bubble = neighbor.GetNode().Find("Overhead/Canvas/Bubble");
    bubble->SetActive(true);
    game.Wait(settleSeconds);
    std::vector<std::string> hidden;
    for (Node* part : {&neighbor.GetNode(), bubble.Get()}) {
        if (part == bubble.Get() && !given && !DrawnArea(*part)) {
            continue;
        }
        if (const auto cover = Sight::Hidden(*part)) {
            hidden.push_back(*cover);
        }
    }
    neighbor.SetUpBubbleInfomration();
    return hidden;
}

/// A neighbour's own place in the zone that is not offered: a behaviour that asks for it finds none, and the
/// neighbour stands wherever they were, off every spot and perhaps in another who is in the same plight.
std::vector<std::string> OwnPlacesWithheld(const NeighborActivitiesManager& spots) {
    const auto offered = spots.Offered();
    std::vector<std::string> withheld;
    for (const auto& spot : spots.AllSpots()) {
        if (spot && !spot->ownerID.empty() && spot->GetNode().GetComponentInParent<InWorldActivityPivot>() &&
            spot->GetNode().ActiveInHierarchy() && std::ranges::count(offered, spot) == 0) {
            withheld.push_back(
                fmt::format("{}: a neighbour's own place, out of sight", spot->GetNode().Path()));
        }
    }
    return withheld;
}

// A survey that looked at nothing proves nothing, so it fails where no spot is offered or tried.
const Command surveySpots("survey spots", [](Simulation& game, Arguments&) {
    AwaitRest(game);
    const auto spots = MirelGameManager::NeighborActivitiesManager();
    if (!spots || spots->Offered().empty()) {
        throw Failure("no spot is offered here, so there is nothing to survey");
    }
    const std::vector<Neighbor> about = NeighborsAbout();
    if (about.empty()) {
        throw Failure("no neighbour is about to stand on the spots");
    }
    std::vector<std::string> hidden = OwnPlacesWithheld(*spots);
    const CameraView found = ViewNow();
    size_t next = 0;
    int tried = 0;
    for (const auto& spot : spots->Offered()) {
        // The bubbles of those the survey puts where the game would not, beside another, by the avatar or
        // in the gift's box, are not judged over the others: nobody is given the spot while they stand so.
        const bool given =
            !spots->HasSomeoneBeside(*spot) && !spots->StandsByAvatar(*spot) && !spots->StandsByGift(*spot);
        const Neighbor neighbor = spot->pivotData ? Occupant(*spot, about, next) : nullptr;
        if (!neighbor) {
            continue;
        }
        LookAt(game, spots->FigureOn(*spot));
        std::vector<std::string> covers = Hidden(game, *neighbor, given);
        if (const auto prop = StandsInSomething(*spot, *neighbor)) {
            covers.push_back(*prop);
        }
        if (given) {
            std::ranges::move(LitterHiddenBy(neighbor->GetNode()), std::back_inserter(covers));
        }
        for (const std::string& cover : covers) {
            hidden.push_back(fmt::format("on {}: {}", spot->GetNode().Path(), cover));
        }
        if (given) {
            AddSignsOverOthers(hidden);
        }
        ++tried;
    }
    GiveBack(game, found);
    if (tried == 0) {
        hidden.push_back("no spot could be tried: each is taken by someone who is not about");
    }
    if (!hidden.empty()) {
        throw Failure(fmt::format("{} of {} spots hide a neighbour or are withheld:\n  {}", hidden.size(),
                                  tried, fmt::join(hidden, "\n  ")));
    }
    fmt::print("{} spots in sight\n", tried);
});

/// Where a character stands in the world, with room above the head for a bubble.
engine::Bounds FigureOf(const CharacterDragingController& character) {
    const engine::Bounds figure{{-0.45f, -0.3f}, {0.45f, 2.1f}};
    const Vec2 at(character.GetNode().Position());
    return {at + figure.min, at + figure.max};
}

/// What of the neighbour and of its bubble, if it shows one, the HUD or the screen's edge hides, and which of
/// the other neighbours it is drawn in. The avatar stands where the player puts it, and is left out.
std::vector<std::string> Crowded(NeighborInteractionController& neighbor,
                                 const std::vector<Neighbor>& everyone) {
    std::vector<std::string> hidden;
    const Ref<Node> bubble = neighbor.GetNode().Find("Overhead/Canvas/Bubble");
    for (Node* part : {&neighbor.GetNode(), bubble.Get()}) {
        const auto cover = part && part->ActiveInHierarchy() ? Sight::Hidden(*part) : std::nullopt;
        if (cover) {
            hidden.push_back(*cover);
        }
    }
    for (const auto& other : everyone) {
        if (other != &neighbor && AreDrawnInOneAnother(neighbor.GetNode(), other->GetNode())) {
            hidden.push_back(
                fmt::format("{} and {} are drawn in one another, over {:.0f} % of the smaller",
                            neighbor.GetNode().Path(), other->GetNode().Path(),
                            *ShareDrawnInOneAnother(neighbor.GetNode(), other->GetNode()) * 100));
        }
    }
    return hidden;
}

/// A neighbour who has moved in and has something to do in the zone, but whom the player never sees.
bool HasVanished(const NeighborInteractionController& neighbor) {
    return neighbor.GetNode().ActiveInHierarchy() && neighbor.CurrentBehaviour() && !neighbor.IsAbout();
}

const Command surveyNeighbours("survey neighbours", [](Simulation& game, Arguments&) {
    AwaitRest(game);
    AwaitSteps(game);
    const CameraView found = ViewNow();
    const std::vector<Neighbor> about = NeighborsAbout();
    if (about.empty()) {
        throw Failure("nobody is about, so there is nothing to survey");
    }
    std::vector<std::string> hidden;
    for (const Neighbor& neighbor : MirelGameManager::NeighborsManager()->Neighbors()) {
        if (neighbor && HasVanished(*neighbor)) {
            hidden.push_back(neighbor->GetNode().Path() + " has something to do here but is nowhere");
        }
    }
    for (const Neighbor& neighbor : about) {
        LookAt(game, FigureOf(*neighbor));
        std::ranges::move(Crowded(*neighbor, about), std::back_inserter(hidden));
        AddSignsOverOthers(hidden);
    }
    GiveBack(game, found);
    if (!hidden.empty()) {
        throw Failure(fmt::format("{} of {} neighbours are hidden:\n  {}", hidden.size(), about.size(),
                                  fmt::join(hidden, "\n  ")));
    }
    fmt::print("{} neighbours in sight\n", about.size());
});

} // namespace
} // namespace driver
