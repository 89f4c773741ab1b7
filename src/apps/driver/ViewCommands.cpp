#include "apps/driver/Areas.hpp"
#include "apps/driver/Command.hpp"
#include "apps/driver/LitterSight.hpp"
#include "apps/driver/Pan.hpp"
#include "apps/driver/Sight.hpp"
#include "apps/driver/Signs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/house/compacts/areas/CompactGridUnlockable.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"
#include "game/pickups/gift/MirelGiftActivity.hpp"
#include "game/pickups/litter/Litter.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/sprites/CenteredSpriteNumber.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

#include <fmt/format.h>

// A command that judges the view as the game has left it, without moving it: what a player sees after a talk,
// a screen or a journey, rather than the view in which each thing is met. It waits for the view to come to
// rest, for the player takes in the view where it stops, not one that a place's pull is still drawing onto
// itself.
namespace driver {
namespace {

using namespace trovelle;

/// A bubble or an offer, and the figure or box it belongs to.
struct Sign {
    Ref<Node> node;
    Ref<Node> owner;
};

/// What the survey judges: all that should show whole wherever some of it shows, the signs among it, and the
/// figures and boxes that no sign but their own may be drawn over.
struct Judged {
    std::vector<Ref<Node>> subjects;
    std::vector<Sign> signs;
    std::vector<Ref<Node>> bodies;
    std::vector<Ref<Node>> badges;

    void Add(const Ref<Node>& body, const Ref<Node>& sign) {
        subjects.push_back(body);
        bodies.push_back(body);
        if (sign && sign->ActiveInHierarchy()) {
            subjects.push_back(sign);
            signs.push_back({sign, body});
        }
    }
};

/// What the player should see whole wherever some of it shows: the player's own avatar, everyone about and
/// the bubbles they show, the gift's box and bubble, a terrace's broom, and the badges that tell the level a
/// locked thing waits for.
Judged Subjects() {
    Judged judged;
    if (const auto characters = MirelGameManager::UserCharactersManager()) {
        if (const auto avatar = characters->PlayerAvatar(); avatar && avatar->GetNode().ActiveInHierarchy()) {
            judged.subjects.emplace_back(&avatar->GetNode());
            judged.bodies.emplace_back(&avatar->GetNode());
        }
    }
    if (const auto roster = MirelGameManager::NeighborsManager()) {
        for (const auto& neighbor : roster->Neighbors()) {
            if (neighbor && neighbor->IsAbout()) {
                judged.Add(Ref<Node>(&neighbor->GetNode()),
                           neighbor->GetNode().Find("Overhead/Canvas/Bubble"));
            }
        }
    }
    // One on the way may pass behind a button, as anyone would; one who stops there is left under it.
    for (const auto& visitor : engine::FindAllInScene<BaseMovableCharacter>()) {
        if (visitor->GetNode().ActiveInHierarchy() && !visitor->IsMoving()) {
            judged.Add(Ref<Node>(&visitor->GetNode()), visitor->GetNode().Find("Request/Offer"));
        }
    }
    for (const auto& gift : engine::FindAllInScene<MirelGiftActivity>()) {
        // The box itself, without the soft glow about it, which may fade into an edge.
        if (const Ref<Node> box = gift->Box(); box && box->ActiveInHierarchy()) {
            const Ref<Node> body = box->Find("Body");
            judged.Add(body ? body : box, gift->GetNode().Find("Bubble"));
        }
    }
    // A terrace's broom, which asks to clear it: it stands over the terrace, and no figure is its own.
    for (const auto& area : engine::FindAllInScene<CompactGridUnlockable>()) {
        if (const Ref<Node> icon = area->UnlockedIcon(); icon && icon->ActiveInHierarchy()) {
            judged.subjects.push_back(icon);
            judged.signs.push_back({icon, icon});
        }
    }
    for (const auto& number : engine::FindAllInScene<CenteredSpriteNumber>()) {
        if (const Ref<Node> badge = number->GetNode().Parent()) {
            judged.subjects.push_back(badge);
            judged.badges.push_back(badge);
        }
    }
    return judged;
}

bool Overlaps(const engine::Bounds& a, const engine::Bounds& b) {
    constexpr float sliverPixels = 2;
    return glm::all(glm::greaterThan(OverlapSize(a, b), Vec2(sliverPixels)));
}

/// The badges that show nearer to a button or counter of the HUD than a margin: a badge just beside the
/// camera's button reads as a part of it.
std::vector<std::string> BadgesAgainstHud(const Judged& judged) {
    constexpr float marginPixels = 24;
    std::vector<std::string> crowded;
    const auto hud = MirelGameManager::MainHud();
    if (!hud || !hud->IsShown()) {
        return crowded;
    }
    const std::vector<engine::Bounds> buttons = hud->CoveredAreas();
    for (const Ref<Node>& badge : judged.badges) {
        const std::optional<engine::Bounds> area = DrawnArea(*badge);
        if (!area) {
            continue;
        }
        const engine::Bounds around{area->min - marginPixels, area->max + marginPixels};
        const auto near = std::ranges::find_if(buttons, [&](const engine::Bounds& button) {
            return glm::all(glm::greaterThan(OverlapSize(around, button), Vec2(0)));
        });
        if (near != buttons.end()) {
            const Vec2 gap = glm::max(glm::max(near->min - area->max, area->min - near->max), Vec2(0));
            crowded.push_back(fmt::format("{} shows within {:.0f} pixels of the HUD, at {:.0f},{:.0f}",
                                          badge->Path(), std::max(gap.x, gap.y), near->min.x, near->min.y));
        }
    }
    return crowded;
}

/// The signs that stand over no figure of their own, such as a terrace's broom or a lock's badge, drawn in a
/// band of the HUD's side columns: clear of the buttons, between two of them or below the last, a round sign
/// reads as one more button or counter of the column rather than as something of the world.
std::vector<std::string> SignsInColumns(const Judged& judged) {
    std::vector<std::string> inColumns;
    const auto hud = MirelGameManager::MainHud();
    if (!hud || !hud->IsShown()) {
        return inColumns;
    }
    std::vector<Ref<Node>> alone = judged.badges;
    for (const Sign& sign : judged.signs) {
        if (sign.owner == sign.node) {
            alone.push_back(sign.node);
        }
    }
    const std::vector<engine::Bounds> columns = hud->ColumnBands();
    for (const Ref<Node>& sign : alone) {
        const std::optional<engine::Bounds> area = DrawnArea(*sign);
        for (const engine::Bounds& column : columns) {
            if (area && Overlaps(*area, column)) {
                const Vec2 by = OverlapSize(*area, column);
                inColumns.push_back(fmt::format(
                    "{} stands in a column of the HUD at {:.0f},{:.0f}, by {:.0f} x {:.0f} pixels",
                    sign->Path(), column.min.x, column.min.y, by.x, by.y));
            }
        }
    }
    return inColumns;
}

/// The figures and boxes other than its own that the sign is drawn over. A figure is judged by where it is
/// touched, which its picture's clear margins do not widen.
std::vector<std::string> FiguresUnder(const Sign& sign, const engine::Bounds& area,
                                      const std::vector<Ref<Node>>& bodies) {
    std::vector<std::string> under;
    for (const Ref<Node>& body : bodies) {
        const std::optional<engine::Bounds> figure = body != sign.owner ? AimedArea(*body) : std::nullopt;
        if (figure && Overlaps(area, *figure)) {
            const Vec2 by = OverlapSize(area, *figure);
            under.push_back(fmt::format("{} is drawn over {}, by {:.0f} x {:.0f} pixels", sign.node->Path(),
                                        body->Path(), by.x, by.y));
        }
    }
    return under;
}

/// The signs drawn over a figure or a box other than their own, or over one another: the player reads one
/// neighbour's "!" on another's face or on the gift's ribbon as that one's, and two bubbles as one.
std::vector<std::string> Overlaid(const Judged& judged) {
    std::vector<std::string> overlaid;
    for (size_t index = 0; index < judged.signs.size(); ++index) {
        const Sign& sign = judged.signs[index];
        const std::optional<engine::Bounds> area = DrawnArea(*sign.node);
        if (!area) {
            continue;
        }
        std::ranges::move(FiguresUnder(sign, *area, judged.bodies), std::back_inserter(overlaid));
        for (size_t other = index + 1; other < judged.signs.size(); ++other) {
            const auto otherArea = DrawnArea(*judged.signs[other].node);
            if (otherArea && Overlaps(*area, *otherArea)) {
                overlaid.push_back(fmt::format("{} and {} are drawn over one another", sign.node->Path(),
                                               judged.signs[other].node->Path()));
            }
        }
        // A lock's badge on a neighbour's "!" reads as neither.
        for (const Ref<Node>& badge : judged.badges) {
            const auto badgeArea = DrawnArea(*badge);
            if (badgeArea && Overlaps(*area, *badgeArea)) {
                overlaid.push_back(
                    fmt::format("{} and {} are drawn over one another", sign.node->Path(), badge->Path()));
            }
        }
    }
    return overlaid;
}

/// The figures and boxes drawn much in one another: a neighbour who stands behind the avatar or a visitor
/// shows only a face, and the "!" above it reads as the one in front's.
std::vector<std::string> Crowded(const Judged& judged) {
    std::vector<std::string> crowded;
    for (size_t index = 0; index < judged.bodies.size(); ++index) {
        for (size_t other = index + 1; other < judged.bodies.size(); ++other) {
            const Node& one = *judged.bodies[index];
            const Node& two = *judged.bodies[other];
            if (AreDrawnInOneAnother(one, two)) {
                crowded.push_back(
                    fmt::format("{} and {} are drawn in one another, over {:.0f} % of the smaller",
                                one.Path(), two.Path(), *ShareDrawnInOneAnother(one, two) * 100));
            }
        }
    }
    return crowded;
}

/// The neighbours' bubbles whose tail does not point at their owner: a "!" whose tail lies beside her, on the
/// empty floor, or high above her head, reads as nobody's or as the next one's. The tail is the middle of the
/// bubble's lower edge; it must lie within her breadth, and no farther above her head than the bubble is
/// tall.
std::vector<std::string> Astray(const Judged& judged) {
    constexpr float slackPixels = 8;
    std::vector<std::string> astray;
    for (const Sign& sign : judged.signs) {
        const std::optional<engine::Bounds> area = DrawnArea(*sign.node);
        const std::optional<engine::Bounds> body = AimedArea(*sign.owner);
        if (!area || !body || !sign.node->Path().ends_with("Overhead/Canvas/Bubble")) {
            continue;
        }
        const Vec2 tail((area->min.x + area->max.x) / 2, area->min.y);
        const bool over = body->min.x - slackPixels <= tail.x && tail.x <= body->max.x + slackPixels;
        const float above = tail.y - body->max.y;
        const bool near = above <= area->Size().y && tail.y >= (body->min.y + body->max.y) / 2;
        if (!over || !near) {
            astray.push_back(fmt::format(
                "{} points at {:.0f},{:.0f}, away from {} at {:.0f},{:.0f}-{:.0f},{:.0f}", sign.node->Path(),
                tail.x, tail.y, sign.owner->Path(), body->min.x, body->min.y, body->max.x, body->max.y));
        }
    }
    return astray;
}

/// Whoever stands where the player sees them, by the point of their feet: the avatar, the neighbours about
/// and the visitors who stand still. One on the way may pass between the buttons, as anyone would.
std::vector<std::pair<Ref<Node>, Vec2>> StandingFeet() {
    std::vector<std::pair<Ref<Node>, Vec2>> standing;
    if (const auto characters = MirelGameManager::UserCharactersManager()) {
        if (const auto avatar = characters->PlayerAvatar(); avatar && avatar->GetNode().ActiveInHierarchy()) {
            standing.emplace_back(Ref<Node>(&avatar->GetNode()), StandingRoom::FeetOf(*avatar));
        }
    }
    if (const auto roster = MirelGameManager::NeighborsManager()) {
        for (const auto& neighbor : roster->Neighbors()) {
            if (neighbor && neighbor->IsAbout()) {
                standing.emplace_back(Ref<Node>(&neighbor->GetNode()), StandingRoom::FeetOf(*neighbor));
            }
        }
    }
    // A visitor's position is where its feet are.
    for (const auto& visitor : engine::FindAllInScene<BaseMovableCharacter>()) {
        if (visitor->GetNode().ActiveInHierarchy() && !visitor->IsMoving()) {
            standing.emplace_back(Ref<Node>(&visitor->GetNode()), Vec2(visitor->GetNode().Position()));
        }
    }
    return standing;
}

/// Those who stand between the buttons of the HUD's bottom row, their feet lower than the buttons' tops: with
/// their shoes among the buttons they read as standing in the HUD, though no button covers them. The feet are
/// judged rather than the sprites, whose clear margins reach below the shoes.
std::vector<std::string> InBottomRow() {
    std::vector<std::string> low;
    const auto hud = MirelGameManager::MainHud();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!hud || !hud->IsShown() || !camera) {
        return low;
    }
    const float top = hud->BottomRowTop();
    for (const auto& [node, at] : StandingFeet()) {
        if (!DrawnArea(*node)) {
            continue;
        }
        const Vec2 feet = camera->WorldToScreen(at);
        if (feet.y < top && feet.x >= 0 && feet.x <= ScreenArea().max.x) {
            low.push_back(fmt::format("{} stands in the HUD's bottom row, {:.0f} pixels below its top",
                                      node->Path(), top - feet.y));
        }
    }
    return low;
}

// Something wholly out of the view is for a pan to bring; what shows at all must show whole and clear of the
// HUD, or the player sees a neighbour's bubble with nobody under it, or half a badge behind a button.
const Command surveyView("survey view", [](Simulation& game, Arguments&) {
    AwaitRest(game);
    const Judged judged = Subjects();
    if (judged.subjects.empty()) {
        throw Failure("nobody and nothing to judge is about, so there is nothing to survey");
    }
    std::vector<std::string> hidden;
    int shown = 0;
    for (const Ref<Node>& subject : judged.subjects) {
        if (!DrawnArea(*subject)) {
            continue;
        }
        ++shown;
        // The screen that holds off taps while a hint shows draws nothing, and the player sees through it.
        if (const auto cover = Sight::Cover(*subject, Sight::Blank::SeenThrough)) {
            hidden.push_back(*cover);
        } else if (const auto under = Sight::UnderHud(*subject)) {
            hidden.push_back(*under);
        }
    }
    std::ranges::move(Overlaid(judged), std::back_inserter(hidden));
    std::ranges::move(Crowded(judged), std::back_inserter(hidden));
    std::ranges::move(BadgesAgainstHud(judged), std::back_inserter(hidden));
    std::ranges::move(SignsInColumns(judged), std::back_inserter(hidden));
    std::ranges::move(Astray(judged), std::back_inserter(hidden));
    if (!hidden.empty()) {
        throw Failure(
            fmt::format("{} faults among the {} things that show, hidden or drawn over another:\n  {}",
                        hidden.size(), shown, fmt::join(hidden, "\n  ")));
    }
    fmt::print("{} things in view are seen whole\n", shown);
});

/// Where the neighbours' bubbles are drawn now, by whose they are.
std::vector<std::pair<std::string, engine::Bounds>> BubblesDrawn() {
    std::vector<std::pair<std::string, engine::Bounds>> bubbles;
    for (const auto& neighbour : engine::FindAllInScene<NeighborInteractionController>()) {
        const Ref<Node> bubble = neighbour->GetNode().Find("Overhead/Canvas/Bubble");
        if (!bubble || !bubble->ActiveInHierarchy()) {
            continue;
        }
        if (const auto area = DrawnArea(*bubble)) {
            bubbles.emplace_back(neighbour->GetNode().Name(), *area);
        }
    }
    return bubbles;
}

/// A bubble is drawn over the world, so a piece behind one is as hard to tap as one under the HUD, and its
/// clearing pie would stack on the bubble. The piece is judged by what it paints: the clear margins of its
/// picture, as a carton's below its bottom, the eye does not see, and a sliver is a touch, not a cover.
std::optional<std::string> UnderBubble(const Node& piece, const engine::Bounds& area,
                                       const std::vector<std::pair<std::string, engine::Bounds>>& bubbles) {
    for (const auto& [whose, bubble] : bubbles) {
        if (Overlaps(bubble, area)) {
            const Vec2 by = OverlapSize(bubble, area);
            return fmt::format("{} lies under the bubble of {}, by {:.0f} x {:.0f} pixels", piece.Path(),
                               whose, by.x, by.y);
        }
    }
    return std::nullopt;
}

// Litter asked for just now lies where the player can tap it in the view they are left with, or out of it for
// a pan to bring; a bag half under a button, under a neighbour's bubble or behind someone is one they either
// miss or tap the button or the neighbour for.
const Command surveyLitter("survey litter in view", [](Simulation& game, Arguments&) {
    AwaitRest(game);
    std::vector<std::string> hidden;
    int shown = 0;
    const auto bubbles = BubblesDrawn();
    const std::vector<Ref<Node>> bodies = Subjects().bodies;
    for (const auto& litter : engine::FindAllInScene<Litter>()) {
        Node& piece = litter->GetNode();
        if (!piece.ActiveInHierarchy() || !DrawnArea(piece)) {
            continue;
        }
        const std::optional<engine::Bounds> area = LitterArea(piece);
        ++shown;
        if (const auto cover = Sight::Cover(piece)) {
            hidden.push_back(*cover);
        } else if (const auto under = UnderBubble(piece, *area, bubbles)) {
            hidden.push_back(*under);
        } else if (const auto behind = LitterBehind(piece, *area, bodies)) {
            hidden.push_back(*behind);
        }
    }
    if (!hidden.empty()) {
        throw Failure(fmt::format("{} of the {} pieces of litter that show are hidden in part:\n  {}",
                                  hidden.size(), shown, fmt::join(hidden, "\n  ")));
    }
    fmt::print("{} pieces of litter in view are seen whole\n", shown);
});

// No button covers one who stands between two of the bottom row's, so that the other surveys let her be;
// the player still sees her standing in the HUD.
const Command surveyBottomRow("survey bottom row", [](Simulation& game, Arguments&) {
    AwaitRest(game);
    const std::vector<std::string> low = InBottomRow();
    if (!low.empty()) {
        throw Failure(fmt::format("Some stand among the buttons of the HUD's bottom row:\n  {}",
                                  fmt::join(low, "\n  ")));
    }
    fmt::print("nobody stands among the buttons of the HUD's bottom row\n");
});

// Where the player has set someone down, the figures may stand as close as the player likes; what the game
// chooses is where the bubbles go, and each must still read as its owner's.
const Command surveySigns("survey signs", [](Simulation& game, Arguments&) {
    AwaitRest(game);
    const Judged judged = Subjects();
    std::vector<std::string> overlaid = Overlaid(judged);
    std::ranges::move(Astray(judged), std::back_inserter(overlaid));
    if (!overlaid.empty()) {
        throw Failure(fmt::format("{} signs are drawn over another's or point away from their own:\n  {}",
                                  overlaid.size(), fmt::join(overlaid, "\n  ")));
    }
    fmt::print("every sign in view stands clear of the others, over its own\n");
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

/// A visitor's offer drawn over a neighbour or the avatar, or over another's bubble, in this frame, even as
/// the visitor walks past them: the player reads a "!" above the offer as the visitor's, and the offer over a
/// face as that neighbour's.
void OffersClearOfOthers() {
    Judged judged = Subjects();
    for (const auto& visitor : engine::FindAllInScene<BaseMovableCharacter>()) {
        if (visitor->GetNode().ActiveInHierarchy() && visitor->IsMoving()) {
            judged.Add(Ref<Node>(&visitor->GetNode()), visitor->GetNode().Find("Request/Offer"));
        }
    }
    for (const Sign& sign : judged.signs) {
        if (!sign.owner || !sign.owner->GetComponent<BaseMovableCharacter>()) {
            continue;
        }
        const std::optional<engine::Bounds> area = DrawnArea(*sign.node);
        if (!area) {
            continue;
        }
        std::vector<std::string> over = FiguresUnder(sign, *area, judged.bodies);
        for (const Sign& other : judged.signs) {
            const auto otherArea = other.node != sign.node ? DrawnArea(*other.node) : std::nullopt;
            if (otherArea && Overlaps(*area, *otherArea)) {
                over.push_back(fmt::format("{} and {} are drawn over one another", sign.node->Path(),
                                           other.node->Path()));
            }
        }
        if (!over.empty()) {
            throw Failure(fmt::format("a visitor's offer is drawn over another: {}", over.front()));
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
        OffersClearOfOthers();
    }
});

} // namespace

std::vector<std::string> SignsOverOthers() {
    return Overlaid(Subjects());
}

std::vector<Ref<Node>> AllSigns() {
    Judged judged = Subjects();
    std::vector<Ref<Node>> signs = std::move(judged.badges);
    for (const Sign& sign : judged.signs) {
        signs.push_back(sign.node);
    }
    return signs;
}

std::vector<Ref<Node>> AllFigures() {
    return Subjects().bodies;
}

} // namespace driver
