#include "apps/driver/Areas.hpp"
#include "apps/driver/Command.hpp"
#include "apps/driver/Sight.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"
#include "game/pickups/gift/MirelGiftActivity.hpp"
#include "game/presentation/sprites/CenteredSpriteNumber.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

#include <fmt/format.h>

// A command that judges the view as the game has left it, without moving it: what a player sees after a talk,
// a screen or a journey, rather than the view in which each thing is met.
namespace driver {
namespace {

using namespace trovelle;

/// What the player should see whole wherever some of it shows: the player's own avatar, everyone about and
/// the bubbles they show, the gift's box and bubble, and the badges that tell the level a locked thing waits
/// for.
std::vector<Ref<Node>> Subjects() {
    std::vector<Ref<Node>> subjects;
    const auto addWithBubble = [&](Node& figure, const Ref<Node>& bubble) {
        subjects.emplace_back(&figure);
        if (bubble && bubble->ActiveInHierarchy()) {
            subjects.push_back(bubble);
        }
    };
    if (const auto characters = MirelGameManager::UserCharactersManager()) {
        if (const auto avatar = characters->PlayerAvatar(); avatar && avatar->GetNode().ActiveInHierarchy()) {
            subjects.emplace_back(&avatar->GetNode());
        }
    }
    if (const auto roster = MirelGameManager::NeighborsManager()) {
        for (const auto& neighbor : roster->Neighbors()) {
            if (neighbor && neighbor->IsAbout()) {
                addWithBubble(neighbor->GetNode(), neighbor->GetNode().Find("Overhead/Canvas/Bubble"));
            }
        }
    }
    // One on the way may pass behind a button, as anyone would; one who stops there is left under it.
    for (const auto& visitor : engine::FindAllInScene<BaseMovableCharacter>()) {
        if (visitor->GetNode().ActiveInHierarchy() && !visitor->IsMoving()) {
            addWithBubble(visitor->GetNode(), visitor->GetNode().Find("Request/Offer"));
        }
    }
    for (const auto& gift : engine::FindAllInScene<MirelGiftActivity>()) {
        // The box itself, without the soft glow about it, which may fade into an edge.
        if (const Ref<Node> box = gift->Box(); box && box->ActiveInHierarchy()) {
            const Ref<Node> body = box->Find("Body");
            subjects.push_back(body ? body : box);
        }
        if (const Ref<Node> bubble = gift->GetNode().Find("Bubble"); bubble && bubble->ActiveInHierarchy()) {
            subjects.push_back(bubble);
        }
    }
    for (const auto& number : engine::FindAllInScene<CenteredSpriteNumber>()) {
        if (const Ref<Node> badge = number->GetNode().Parent()) {
            subjects.push_back(badge);
        }
    }
    return subjects;
}

// Something wholly out of the view is for a pan to bring; what shows at all must show whole and clear of the
// HUD, or the player sees a neighbour's bubble with nobody under it, or half a badge behind a button.
const Command surveyView("survey view", [](Simulation&, Arguments&) {
    const std::vector<Ref<Node>> subjects = Subjects();
    if (subjects.empty()) {
        throw Failure("nobody and nothing to judge is about, so there is nothing to survey");
    }
    std::vector<std::string> hidden;
    int shown = 0;
    for (const Ref<Node>& subject : subjects) {
        if (!DrawnArea(*subject)) {
            continue;
        }
        ++shown;
        if (const auto cover = Sight::Cover(*subject)) {
            hidden.push_back(*cover);
        }
    }
    if (!hidden.empty()) {
        throw Failure(fmt::format("{} of the {} things that show are not seen whole:\n  {}", hidden.size(),
                                  shown, fmt::join(hidden, "\n  ")));
    }
    fmt::print("{} things in view are seen whole\n", shown);
});

/// Where a neighbour stands, how large it is drawn and whether it shows, to see it step or pop.
struct Stance {
    Vec3 position;
    Vec3 scale;
    bool shows = false;
    bool operator==(const Stance&) const = default;
};

Stance StanceOf(const Node& figure) {
    return {figure.Position(), figure.LocalScale(), DrawnArea(figure).has_value()};
}

/// A visitor's offer is the visitor's question to the player: one that shows in part, cut by the screen's
/// edge or under the HUD, even as the visitor walks, reads as a bubble with nobody under it.
void OffersWholeOrAway() {
    for (const auto& visitor : engine::FindAllInScene<BaseMovableCharacter>()) {
        const Ref<Node> offer = visitor->GetNode().Find("Request/Offer");
        if (!offer || !offer->ActiveInHierarchy() || !DrawnArea(*offer)) {
            continue;
        }
        if (const auto cover = Sight::Cover(*offer)) {
            throw Failure(fmt::format("a visitor's offer shows in part while the view rests: {}", *cover));
        }
    }
}

// Once the view rests, the player is looking at it: whoever shows should already stand where they will,
// rather than step aside or pop up under the player's eyes a moment later.
const Command watch("watch SECONDS", [](Simulation& game, Arguments& words) {
    const float seconds = words.Number("seconds");
    const auto roster = MirelGameManager::NeighborsManager();
    if (!roster) {
        throw Failure("nobody lives in this zone");
    }
    std::vector<std::pair<Ref<NeighborInteractionController>, Stance>> seen;
    for (const auto& neighbor : roster->Neighbors()) {
        if (neighbor && neighbor->IsAbout()) {
            seen.emplace_back(neighbor, StanceOf(neighbor->GetNode()));
        }
    }
    for (long frame = std::lround(seconds / engine::Runtime::frameSeconds); frame > 0; --frame) {
        game.Step();
        for (auto& [neighbor, stance] : seen) {
            if (!neighbor) {
                continue;
            }
            const Stance now = StanceOf(neighbor->GetNode());
            if (now != stance && (now.shows || stance.shows)) {
                throw Failure(
                    fmt::format("{} steps or pops up where the player sees it after the view came to rest",
                                neighbor->GetNode().Path()));
            }
            stance = now;
        }
        OffersWholeOrAway();
    }
});

} // namespace
} // namespace driver
