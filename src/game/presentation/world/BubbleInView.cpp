#include "game/presentation/world/BubbleInView.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Rect.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/world/StaysInView.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

/// Around where it stands, for the rim of the bubble that a collider leaves out and for the bob that grows
/// what it draws, in units of the world.
constexpr float rimUnits = 0.1f;
/// So far a bubble pulled in from the edge may stand from the part of what it belongs to that the screen
/// shows, in pixels.
constexpr float touchPixels = 16;
/// Kept between a bubble that steps and what it steps off, in pixels, as `StaysInView` keeps it.
constexpr float gapPixels = 8;
/// How far into the top of its owner a bubble whose tail points at her may come down, as a share of her
/// height: over her hair, not her eyes.
constexpr float intoHeadShare = 0.1f;
/// How far beyond the breadth of its owner the tail of a bubble that points at her may stand, in pixels: over
/// the edge of her hair.
constexpr float tailSlackPixels = 4;
/// How far above the top of its owner the tail of a bubble that points at her may stand, as a share of its
/// own height: over the head of one who sits beside her on a bench, still plainly hers.
constexpr float highestShare = 0.9f;
/// Less than this, each way, is not drawn over someone, in pixels.
constexpr float sliverPixels = 2;

engine::Bounds Spanning(Vec2 a, Vec2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

engine::Bounds Joined(const std::optional<engine::Bounds>& a, const engine::Bounds& b) {
    return a ? engine::Bounds{glm::min(a->min, b.min), glm::max(a->max, b.max)} : b;
}

/// Where both allow it goes; none where the first allows nothing. Two that share nothing leave a box that
/// nothing fits in.
std::optional<engine::Bounds> Within(const std::optional<engine::Bounds>& first,
                                     const std::optional<engine::Bounds>& second) {
    if (!first || !second) {
        return first;
    }
    return engine::Bounds{glm::max(first->min, second->min), glm::min(first->max, second->max)};
}

/// The HUD's buttons as the bubbles keep clear of them.
struct HudLayout {
    std::vector<engine::Bounds> areas;
    /// Another whenever the areas change.
    uint64_t version = 0;
};

/// Of the areas, those that no other holds: a word or an icon on a button is kept clear of with the button,
/// since each edge more is many more ways to try.
std::vector<engine::Bounds> Outermost(const std::vector<engine::Bounds>& all) {
    const auto within = [](const engine::Bounds& inner, const engine::Bounds& outer) {
        return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
    };
    std::vector<engine::Bounds> outermost;
    for (size_t index = 0; index < all.size(); ++index) {
        bool held = false;
        for (size_t other = 0; other < all.size() && !held; ++other) {
            held = other != index && within(all[index], all[other]) &&
                   (!within(all[other], all[index]) || other < index);
        }
        if (!held) {
            outermost.push_back(all[index]);
        }
    }
    return outermost;
}

/// The HUD's buttons on the screen, looked for once a frame for all the bubbles in sight. Which of them hold
/// the others is worked out again only when the HUD's areas have changed, since that costs as much as all the
/// bubbles' other work together; each time it is, the layout is given a new version.
const HudLayout& HudAreas(const MainHudController& hud) {
    static const MainHudController* seenHud = nullptr;
    static int64_t seenFrame = -1;
    static uint64_t seenAreas = 0;
    static bool seenShown = false;
    static HudLayout layout;
    if (seenHud != &hud || seenFrame != engine::Time::Frame()) {
        seenHud = &hud;
        seenFrame = engine::Time::Frame();
        const bool shown = hud.IsShown();
        const std::vector<engine::Bounds>& all = hud.CoveredAreas();
        if (hud.CoveredVersion() != seenAreas || shown != seenShown || layout.version == 0) {
            seenAreas = hud.CoveredVersion();
            seenShown = shown;
            layout.areas = shown ? Outermost(all) : std::vector<engine::Bounds>{};
            ++layout.version;
        }
    }
    return layout;
}

/// The shortest way that takes the box wholly off the screen, in pixels.
Vec2 OffScreen(const engine::Bounds& box, const engine::Bounds& screen) {
    const Vec2 ways[] = {{screen.min.x - box.max.x, 0},
                         {screen.max.x - box.min.x, 0},
                         {0, screen.min.y - box.max.y},
                         {0, screen.max.y - box.min.y}};
    return *std::ranges::min_element(ways, {}, [](Vec2 way) { return glm::length(way); });
}

/// The shortest way that takes the box wholly off the screen, in pixels; none when it is off already or shows
/// whole, clear of the areas.
Vec2 OutOfScreen(const engine::Bounds& box, const engine::Bounds& screen,
                 const std::vector<engine::Bounds>& areas = {}) {
    const bool whole = glm::all(glm::greaterThanEqual(box.min, screen.min)) &&
                       glm::all(glm::lessThanEqual(box.max, screen.max));
    const bool clear =
        std::ranges::none_of(areas, [&](const engine::Bounds& area) { return area.Overlaps(box); });
    if (!box.Overlaps(screen) || (whole && clear)) {
        return Vec2(0);
    }
    return OffScreen(box, screen);
}

/// Whether the box, moved so far, lies whole on the screen and clear of the areas.
bool ClearAt(const engine::Bounds& box, Vec2 way, const std::vector<engine::Bounds>& areas,
             const engine::Bounds& screen) {
    const engine::Bounds moved{box.min + way, box.max + way};
    const bool whole = glm::all(glm::greaterThanEqual(moved.min, screen.min)) &&
                       glm::all(glm::lessThanEqual(moved.max, screen.max));
    return whole &&
           std::ranges::none_of(areas, [&](const engine::Bounds& area) { return area.Overlaps(moved); });
}

/// Whether the box, shrunk by so much each way, lies over any of the figures by more than a sliver.
bool OverAny(const engine::Bounds& box, float shrink, const std::vector<engine::Bounds>& figures) {
    const engine::Bounds drawn{box.min + shrink, box.max - shrink};
    return std::ranges::any_of(figures, [&](const engine::Bounds& figure) {
        const Vec2 overlap = glm::min(drawn.max, figure.max) - glm::max(drawn.min, figure.min);
        return glm::all(glm::greaterThan(overlap, Vec2(sliverPixels)));
    });
}

/// The bubbles that are on, for those that keep off them.
Global<std::vector<Ref<BubbleInView>>> bubblesOn;

/// Where a figure that a bubble keeps off lies on the screen.
struct FigureArea {
    const engine::Collider* figure = nullptr;
    engine::Bounds area;
    /// A piece that shows its own sign drawn with it, such as a locked piece's ghost under its badge: a
    /// neighbour's "!" over it is not read as the piece's, which has its badge, and a neighbour's bubble that
    /// stepped off it would float away from her. Only the other signs keep off it.
    bool showsSign = false;
    /// A piece of the world under a sign of its own, such as a ready piece's sparkle, a terrace's broom or a
    /// lock's badge: a neighbour's "!" over a part of it still reads as hers whose head its tail points at.
    bool piece = false;
};

/// The figures of one frame, worked out once for all the bubbles in sight.
struct Figures {
    int64_t frame = -1;
    std::vector<FigureArea> areas;
    /// Another whenever the areas change, so that a bubble can tell without comparing them.
    uint64_t version = 0;
};

Global<Figures> figuresSeen;

/// What a visitor at the door covers about where it stands, as a neighbour's collider does: its body, without
/// the offer over its head.
constexpr engine::Bounds visitorBody{{-0.375f, -0.25f}, {0.375f, 0.95f}};

// Whom the bubbles keep off, worked out once a frame for all the bubbles in sight: what the bubbles on belong
// to, such as the gift's box, everyone about with a bubble or without, the visitors at the door, and the
// player's avatar, beside which a "!" would read as the avatar's. One who walks into the view counts where
// she goes, so that the bubbles she passes stand still, as the others already count her there.
void SeeFigures(const engine::Camera& camera, std::vector<const engine::Collider*> owners,
                const std::vector<const engine::Collider*>& signedOwners,
                const std::vector<const engine::Collider*>& pieces) {
    figuresSeen->frame = engine::Time::Frame();
    std::vector<FigureArea> before = std::move(figuresSeen->areas);
    figuresSeen->areas.clear();
    const auto onScreen = [&](const engine::Bounds& world) {
        return Spanning(camera.WorldToScreen(world.min), camera.WorldToScreen(world.max));
    };
    const auto addBody = [&](const Node& body) {
        const auto figure = body.GetComponent<engine::Collider>();
        if (body.ActiveInHierarchy() && figure && std::ranges::count(owners, figure.Get()) == 0) {
            owners.push_back(figure.Get());
        }
    };
    std::vector<std::pair<const engine::Collider*, Vec2>> walking;
    if (const auto roster = MirelGameManager::NeighborsManager()) {
        for (const auto& neighbor : roster->Neighbors()) {
            if (neighbor && neighbor->IsAbout()) {
                addBody(neighbor->GetNode());
            }
            const auto figure = neighbor ? neighbor->GetComponent<engine::Collider>() : nullptr;
            if (figure && neighbor->IsSteppingAside()) {
                walking.emplace_back(figure.Get(), neighbor->StandsAt() - StandingRoom::FeetOf(*neighbor));
            }
        }
    }
    const auto characters = MirelGameManager::UserCharactersManager();
    if (const auto avatar = characters ? characters->PlayerAvatar() : nullptr) {
        addBody(avatar->GetNode());
    }
    for (const engine::Collider* owner : owners) {
        const bool signs = std::ranges::count(signedOwners, owner) > 0;
        const bool piece = std::ranges::count(pieces, owner) > 0;
        engine::Bounds world = owner->WorldBounds();
        if (const auto walker =
                std::ranges::find(walking, owner, &std::pair<const engine::Collider*, Vec2>::first);
            walker != walking.end()) {
            world = {world.min + walker->second, world.max + walker->second};
        }
        figuresSeen->areas.push_back({owner, onScreen(world), signs, piece});
    }
    for (const auto& visitor : BaseMovableCharacter::AllOn()) {
        if (visitor && visitor->GetNode().ActiveInHierarchy()) {
            const Vec2 at(visitor->GetNode().Position());
            figuresSeen->areas.push_back({nullptr, onScreen({at + visitorBody.min, at + visitorBody.max})});
        }
    }
    const auto same = [](const FigureArea& one, const FigureArea& other) {
        return one.figure == other.figure && one.area == other.area && one.showsSign == other.showsSign &&
               one.piece == other.piece;
    };
    if (!std::ranges::equal(before, figuresSeen->areas, same)) {
        ++figuresSeen->version;
    }
}

} // namespace

DESCRIBE(BubbleInView, Component) {
    type.Field("keepsOffBubbles", &BubbleInView::keepsOffBubbles);
    type.Field("whileOwnerShows", &BubbleInView::whileOwnerShows);
    type.Field("hudMarginPixels", &BubbleInView::hudMarginPixels);
    type.Field("sortsWithOwner", &BubbleInView::sortsWithOwner);
    type.Field("pointsAtOwner", &BubbleInView::pointsAtOwner);
}

void BubbleInView::Awake() {
    home = GetNode().LocalPosition();
    homeScale = GetNode().LocalScale();
    area = GetComponent<engine::Collider>();
    for (Ref<Node> above = GetNode().Parent(); above && !owner; above = above->Parent()) {
        owner = above->GetComponent<engine::Collider>();
    }
    walker = owner ? owner->GetComponent<NeighborInteractionController>() : nullptr;
}

std::vector<engine::Bounds> BubbleInView::AllOnScreen() {
    std::vector<engine::Bounds> boxes;
    const auto camera = engine::Camera::Main();
    if (!camera) {
        return boxes;
    }
    for (const Ref<BubbleInView>& bubble : *bubblesOn) {
        if (bubble) {
            if (const std::optional<engine::Bounds> box = bubble->OnScreen(*camera)) {
                boxes.push_back(*box);
            }
        }
    }
    return boxes;
}

std::vector<engine::Bounds> BubbleInView::FiguresOnScreen() {
    std::vector<engine::Bounds> areas;
    if (const auto camera = engine::Camera::Main()) {
        FiguresVersion(*camera);
        for (const FigureArea& figure : figuresSeen->areas) {
            areas.push_back(figure.area);
        }
    }
    return areas;
}

void BubbleInView::OnEnable() {
    bubblesOn->push_back(Ref<BubbleInView>(this));
}

void BubbleInView::OnDisable() {
    std::erase_if(*bubblesOn, [this](const Ref<BubbleInView>& bubble) { return !bubble || bubble == this; });
    MoveBy(Vec2(0));
    placedFrom.reset();
}

// Most frames move nothing that its place follows from, and then only that is looked at: the screen's
// boxes are worked out, and the ways out tried, only after something has moved.
void BubbleInView::LateUpdate() {
    const auto hud = MirelGameManager::MainHud();
    const auto camera = engine::Camera::Main();
    if (!hud || !camera || engine::Screen::Height() <= 0) {
        return;
    }
    const std::optional<engine::Bounds> atHome = AtHome();
    if (!atHome) {
        return;
    }
    // One who walks into the view takes her bubble along as it stood: worked out afresh in each frame of the
    // walk, it would step about as she passes the others and the HUD.
    if (walker && walker->IsSteppingAside()) {
        placedFrom.reset();
        return;
    }
    const uint64_t hudVersion = HudAreas(*hud).version;
    Inputs inputs{*atHome,
                  owner ? std::optional(owner->WorldBounds()) : std::nullopt,
                  camera->VisibleBounds(),
                  camera->PixelSize(),
                  engine::Screen::Size(),
                  hudVersion,
                  OtherBubbles(*camera)};
    // Someone who comes to stand under a bubble that stood clear is as much in its way as the HUD is; a badge
    // that the one before it hides minds them only where it has to move anyway.
    const uint64_t figures = FiguresVersion(*camera);
    const bool stands =
        placedFrom == inputs && (sortsWithOwner ? !placedOffFigures || judged->figures == OtherOwners(*camera)
                                                : placedAmong == figures);
    if (stands && !engine::SceneChanges::Checking()) {
        return;
    }
    const Vec2 kept = shift;
    placedOffFigures = Place(*camera, *atHome, hudVersion, inputs.others);
    placedAmong = figures;
    if (stands && glm::length(shift - kept) > 1e-3f) {
        Log::Fault("a bubble's place stood after an uncounted change, at {}", GetNode().Path());
    }
    placedFrom = std::move(inputs);
}

bool BubbleInView::Place(const engine::Camera& camera, const engine::Bounds& atHome, uint64_t hudVersion,
                         std::vector<engine::Bounds> others) {
    const engine::Bounds box = Spanning(camera.WorldToScreen(atHome.min), camera.WorldToScreen(atHome.max));
    const engine::Bounds screen{Vec2(0), Vec2(engine::Screen::Size())};
    const std::optional<engine::Bounds> under = OwnerOnScreen(camera);
    const float unitsPerPixel = 2 * camera.OrthographicSize() / engine::Screen::Height();
    std::optional<engine::Bounds> reach = Reach(box, screen, under);
    // One that points at its owner is held near her by that instead: over one who sits beside her it needs
    // all of its room upwards.
    if (const std::optional<engine::Bounds> aim = Aim(box, under, unitsPerPixel); reach && aim) {
        reach = Within(screen, aim);
    }
    if (!box.Overlaps(screen) && !OwnerShows(box, screen, under)) {
        MoveBy(Vec2(0));
        return false;
    }
    // Too little of what it belongs to shows for it to come in, and half a bubble at the edge reads as
    // nothing: it goes out with its owner, unless it shows whole where it is.
    if (!reach) {
        MoveBy(OutOfScreen(box, screen) * unitsPerPixel);
        return false;
    }
    const HudLayout& layout = HudAreas(*MirelGameManager::MainHud());
    // The way out is the same while nothing it is judged by moves, nor anyone it keeps off.
    const bool moved = !judged || judged->box != box || judged->reach != *reach || judged->under != under ||
                       judged->hudVersion != hudVersion || judged->others != others;
    const bool mindsFigures = !sortsWithOwner || (judged && judged->way != Vec2(0));
    if (moved || (mindsFigures && judged->figures != OtherOwners(camera))) {
        std::vector<engine::Bounds> obstacles;
        for (const engine::Bounds& area : layout.areas) {
            obstacles.push_back({area.min - hudMarginPixels, area.max + hudMarginPixels});
        }
        // The rims of the others' boxes allow for their bob, as its own does; one that may only step a little
        // beside its owner keeps its own rim off what they draw, so that two on a bench both show.
        const float othersRim = pointsAtOwner ? rimUnits / unitsPerPixel : 0;
        for (const engine::Bounds& other : others) {
            obstacles.push_back({other.min + othersRim, other.max - othersRim});
        }
        std::vector<engine::Bounds> figures;
        Vec2 way = WayOut(box, obstacles, *reach, under, {!sortsWithOwner, pointsAtOwner}, [&] {
            figures = OtherOwners(camera);
            return figures;
        });
        // Where no way within its reach is clear, half a bubble under a button would read as nothing: it goes
        // out of the view instead, as it does when too little of its owner shows. One that points at its
        // owner, drawn over someone else, would read as theirs, so it goes out of the view too.
        const bool astray = pointsAtOwner && (!ClearAt(box, way, {}, *reach) ||
                                              OverAny({box.min + way, box.max + way},
                                                      rimUnits / unitsPerPixel / 2, OtherFigures(camera)));
        if (astray) {
            way = box.Overlaps(screen) ? OffScreen(box, screen) : Vec2(0);
        } else if (!ClearAt(box, way, obstacles, screen)) {
            way = OutOfScreen(box, screen, obstacles);
        }
        judged = Judged{box, *reach, under, hudVersion, std::move(others), std::move(figures), way};
    }
    MoveBy(judged->way * unitsPerPixel);
    return judged->way != Vec2(0);
}

// A "!" that steps a bubble's breadth aside from a neighbour, or far over her head, points at the floor
// beside her or at whoever stands behind, and reads as nobody's or as theirs. One whose tail points at its
// owner keeps the tail, the middle of its lower edge, within her breadth, and between a little into the top
// of her head and nearly a bubble above it; where it stands unmoved it may always stay.
std::optional<engine::Bounds> BubbleInView::Aim(const engine::Bounds& box,
                                                const std::optional<engine::Bounds>& owned,
                                                float unitsPerPixel) const {
    if (!pointsAtOwner || !owned) {
        return std::nullopt;
    }
    const float rim = rimUnits / unitsPerPixel;
    const Vec2 size = box.Size();
    const float drawnHeight = size.y - 2 * rim;
    const float lowest = owned->max.y - intoHeadShare * owned->Size().y;
    const float highest = owned->max.y + highestShare * drawnHeight;
    // The way out keeps a gap within what it is given, as it does within the screen.
    const engine::Bounds aim{
        Vec2(owned->min.x - tailSlackPixels - size.x / 2, lowest - rim) - gapPixels,
        Vec2(owned->max.x + tailSlackPixels + size.x / 2, highest - rim + size.y) + gapPixels};
    const engine::Bounds unmoved{box.min - gapPixels, box.max + gapPixels};
    return Joined(aim, unmoved);
}

std::optional<engine::Bounds> BubbleInView::OwnerOnScreen(const engine::Camera& camera) const {
    if (!owner) {
        return std::nullopt;
    }
    const engine::Bounds world = owner->WorldBounds();
    return Spanning(camera.WorldToScreen(world.min), camera.WorldToScreen(world.max));
}

// Pulled in all the way, the bubble of a gift that is mostly off the screen would float far from it: it comes
// in only while enough of what it belongs to shows, and no farther than to touch that.
std::optional<engine::Bounds> BubbleInView::Reach(const engine::Bounds& box, const engine::Bounds& screen,
                                                  const std::optional<engine::Bounds>& owned) const {
    // A bubble over something large stands anywhere over the part that shows.
    if (!owned || whileOwnerShows) {
        return screen;
    }
    const engine::Bounds& under = *owned;
    const engine::Bounds seen{glm::max(under.min, screen.min), glm::min(under.max, screen.max)};
    // Half of it, or a bubble's breadth of something large, tells the player what the bubble is over.
    const Vec2 needed = glm::min(under.Size() * 0.5f, box.Size());
    if (glm::any(glm::lessThan(seen.max - seen.min, needed))) {
        return std::nullopt;
    }
    const Vec2 grown = box.Size() + touchPixels;
    const engine::Bounds near{glm::min(seen.min - grown, box.min - touchPixels),
                              glm::max(seen.max + grown, box.max + touchPixels)};
    return engine::Bounds{glm::max(near.min, screen.min), glm::min(near.max, screen.max)};
}

// A bubble over something large, such as a terrace, is wanted wherever enough of that shows to be told.
bool BubbleInView::OwnerShows(const engine::Bounds& box, const engine::Bounds& screen,
                              const std::optional<engine::Bounds>& owned) const {
    if (!whileOwnerShows || !owned) {
        return false;
    }
    const engine::Bounds& under = *owned;
    const Vec2 shown = glm::min(under.max, screen.max) - glm::max(under.min, screen.min);
    return glm::all(glm::greaterThanEqual(shown, box.Size()));
}

// Two neighbours side by side, on a bench or on the lawn, would have their bubbles drawn as one. Of two such,
// the one that came on later steps off the other, which never steps off it in turn, so that the two do not
// push each other about.
std::vector<engine::Bounds> BubbleInView::OtherBubbles(const engine::Camera& camera) {
    std::vector<engine::Bounds> areas;
    for (const Ref<BubbleInView>& other : *bubblesOn) {
        if (other == this && !keepsOffBubbles) {
            break;
        }
        if (other && other != this && !other->keepsOffBubbles) {
            if (const std::optional<engine::Bounds> box = other->OnScreen(camera)) {
                areas.push_back(*box);
            }
        }
    }
    return areas;
}

uint64_t BubbleInView::FiguresVersion(const engine::Camera& camera) {
    if (figuresSeen->frame != engine::Time::Frame()) {
        std::vector<const engine::Collider*> owners;
        std::vector<const engine::Collider*> signedOwners;
        std::vector<const engine::Collider*> pieces;
        for (const Ref<BubbleInView>& other : *bubblesOn) {
            if (other && other->owner && std::ranges::count(owners, other->owner.Get()) == 0) {
                owners.push_back(other->owner.Get());
            }
            if (other && other->owner && other->sortsWithOwner) {
                signedOwners.push_back(other->owner.Get());
            }
            // A piece's own signs take their own taps, or are drawn with it.
            if (other && other->owner && (other->area || other->sortsWithOwner)) {
                pieces.push_back(other->owner.Get());
            }
        }
        SeeFigures(camera, owners, signedOwners, pieces);
    }
    return figuresSeen->version;
}

std::vector<engine::Bounds> BubbleInView::OtherOwners(const engine::Camera& camera) const {
    FiguresVersion(camera);
    std::vector<engine::Bounds> areas;
    for (const auto& [figure, area, signs, piece] : figuresSeen->areas) {
        if ((!figure || figure != owner.Get()) && (!signs || sortsWithOwner)) {
            areas.push_back(area);
        }
    }
    return areas;
}

std::vector<engine::Bounds> BubbleInView::OtherFigures(const engine::Camera& camera) const {
    FiguresVersion(camera);
    std::vector<engine::Bounds> areas;
    for (const auto& [figure, area, signs, piece] : figuresSeen->areas) {
        if ((!figure || figure != owner.Get()) && !piece) {
            areas.push_back(area);
        }
    }
    return areas;
}

std::optional<engine::Bounds> BubbleInView::OnScreen(const engine::Camera& camera) {
    const engine::Bounds view = camera.VisibleBounds();
    if (seen.frame == engine::Time::Frame() && seen.shift == shift && seen.view == view) {
        return seen.box;
    }
    const std::optional<engine::Bounds> atHome = AtHome();
    seen = {engine::Time::Frame(), shift, view, std::nullopt};
    if (atHome) {
        seen.box =
            Spanning(camera.WorldToScreen(atHome->min + shift), camera.WorldToScreen(atHome->max + shift));
    }
    return seen.box;
}

Vec2 BubbleInView::WayOut(const engine::Bounds& box, const std::vector<engine::Bounds>& hud,
                          const engine::Bounds& screen, const std::optional<engine::Bounds>& owned,
                          Minding minding, const std::function<std::vector<engine::Bounds>()>& figuresAbout) {
    const bool offFigures = minding.offFigures;
    const Vec2 way = StaysInView::WayOut(box, hud, screen);
    const std::vector<engine::Bounds> figures = figuresAbout();
    const auto apart = [](const engine::Bounds& a, const engine::Bounds& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    // One who stands under it, unmoved, would read its "!" as their own.
    const bool overSomeone = offFigures && std::ranges::any_of(figures, [&](const engine::Bounds& figure) {
                                 return !apart(box, figure);
                             });
    if (way == Vec2(0) && !overSomeone) {
        return way;
    }
    const auto clearOf = [&](const std::vector<engine::Bounds>& avoided) -> std::optional<Vec2> {
        std::vector<engine::Bounds> areas = hud;
        areas.insert(areas.end(), avoided.begin(), avoided.end());
        const Vec2 aside = StaysInView::WayOut(box, areas, screen);
        const engine::Bounds moved{box.min + aside, box.max + aside};
        const bool clear =
            std::ranges::all_of(areas, [&](const engine::Bounds& area) { return apart(moved, area); });
        return clear ? std::optional(aside) : std::nullopt;
    };
    // What it belongs to counts only where the bubble stands clear of it unmoved, as a neighbour's does of
    // its own head.
    std::vector<engine::Bounds> own;
    if (owned && apart(box, *owned)) {
        own.push_back(*owned);
    }
    std::vector<engine::Bounds> everyone = own;
    everyone.insert(everyone.end(), figures.begin(), figures.end());
    // Where no way keeps it off all of them, those it stands clear of unmoved come next, then its own, and
    // the HUD before all; of those ways, the one that leaves it over the least of anyone, so that stepping
    // off a bubble does not take it onto a face.
    std::vector<engine::Bounds> clearOnes = own;
    std::ranges::copy_if(figures, std::back_inserter(clearOnes),
                         [&](const engine::Bounds& figure) { return apart(box, figure); });
    if (const auto aside = clearOf(everyone); aside && everyone.size() > own.size()) {
        return *aside;
    }
    const auto over = [&](Vec2 shift) {
        float pixels = 0;
        for (const engine::Bounds& figure : figures) {
            const Vec2 overlap = glm::max(
                glm::min(box.max + shift, figure.max) - glm::max(box.min + shift, figure.min), Vec2(0));
            pixels += overlap.x * overlap.y;
        }
        return pixels;
    };
    std::vector<Vec2> ways;
    // One that keeps near its owner rather comes down over the top of her head than onto anyone else.
    if (const auto aside = minding.othersBeforeOwn ? clearOf(figures) : std::nullopt) {
        ways.push_back(*aside);
    }
    for (const std::vector<engine::Bounds>* avoided : {&clearOnes, &own}) {
        if (const auto aside = avoided->empty() ? std::nullopt : clearOf(*avoided)) {
            ways.push_back(*aside);
        }
    }
    ways.push_back(way);
    // Of ways over as much of anyone, the first.
    return *std::ranges::min_element(ways, {}, over);
}

// Where it would be unmoved, so that its place is the same however the view came there.
std::optional<engine::Bounds> BubbleInView::AtHome() {
    if (area) {
        const engine::Bounds world = area->WorldBounds();
        return engine::Bounds{world.min - shift - rimUnits, world.max - shift + rimUnits};
    }
    const std::optional<engine::Bounds> own = Outline();
    const Ref<Node> parent = GetNode().Parent();
    if (!own || !parent) {
        return std::nullopt;
    }
    const Vec2 scale(homeScale);
    const engine::Bounds world = Spanning(Vec2(parent->LocalToWorld(home + Vec3(own->min * scale, 0))),
                                          Vec2(parent->LocalToWorld(home + Vec3(own->max * scale, 0))));
    return engine::Bounds{world.min - rimUnits, world.max + rimUnits};
}

std::optional<engine::Bounds> BubbleInView::Outline() {
    const Node& node = GetNode();
    if (outline && outlinedAt == node.TreeStamp()) {
        return outline;
    }
    // Its own space cannot be told from the world while it opens from nothing or closes to it.
    const Vec3 scale = node.WorldScale();
    if (scale.x == 0 || scale.y == 0) {
        return outline;
    }
    std::optional<engine::Bounds> found;
    const auto take = [&](const Node& drawn, const engine::Bounds& local) {
        for (const Vec2 corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec2 own(node.WorldToLocal(drawn.LocalToWorld(Vec3(corner, 0))));
            found = Joined(found, {own, own});
        }
    };
    for (const auto graphic : node.GetComponentsInChildren<engine::Graphic>()) {
        if (const engine::Rect* rect = engine::Rect::Find(graphic->GetNode())) {
            take(graphic->GetNode(), rect->LocalBounds());
        }
    }
    // A sign of the world, such as a lock's badge, is drawn by sprites alone.
    if (!found) {
        for (const auto sprite : node.GetComponentsInChildren<engine::SpriteRenderer>()) {
            take(sprite->GetNode(), sprite->LocalBounds());
        }
    }
    outline = found;
    outlinedAt = node.TreeStamp();
    return outline;
}

// The shift is kept in the world, and its owner's scale turns it into the bubble's own: one who shrinks away
// and grows again elsewhere would otherwise take a shift worked out while small, many times too far, back to
// full size.
void BubbleInView::MoveBy(Vec2 worldShift) {
    constexpr float stillUnits = 1e-3f;
    const bool same = glm::length(worldShift - shift) < stillUnits;
    // Unmoved, as most are, it stands at home at any scale.
    if (same && shift == Vec2(0)) {
        return;
    }
    // A mirrored piece turns its bubble round with it.
    const Vec3 scale = GetNode().Parent() ? GetNode().Parent()->WorldScale() : Vec3(1);
    if ((same && scale == shiftScale) || scale.x == 0 || scale.y == 0) {
        return;
    }
    shift = worldShift;
    shiftScale = scale;
    GetNode().SetLocalPosition(home + Vec3(shift.x / scale.x, shift.y / scale.y, 0));
}

} // namespace trovelle
