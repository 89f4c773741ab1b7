#include "game/presentation/world/BubbleInView.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Rect.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/pickups/litter/Litter.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/world/BubbleRules.hpp"
#include "game/presentation/world/HudLayout.hpp"
#include "game/presentation/world/SoftLight.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/hiding/Decoys.hpp"
#include "game/tasks/hiding/MissingObjectController.hpp"
#include "game/tasks/hiding/ScavengerHuntSpot.hpp"

namespace trovelle {

DESCRIBE(BubbleInView, Component) {
    type.Field("keepsOffBubbles", &BubbleInView::keepsOffBubbles);
    type.Field("whileOwnerShows", &BubbleInView::whileOwnerShows);
    type.Field("keepsOffColumns", &BubbleInView::keepsOffColumns);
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
    HideUnderLight(*camera);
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

// Faded rather than switched off, so that what it belongs to, and its own place, go on as they were.
void BubbleInView::HideUnderLight(const engine::Camera& camera) {
    const std::optional<engine::Bounds> box = OnScreen(camera);
    const bool under = box && SoftLight::AnyReaches(*box);
    if (under == underLight) {
        return;
    }
    underLight = under;
    GetNode().GetOrAddComponent<engine::CanvasGroup>()->SetAlpha(under ? 0 : 1);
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
        if (keepsOffColumns) {
            for (const engine::Bounds& column : layout.columns) {
                obstacles.push_back({column.min - hudMarginPixels, column.max + hudMarginPixels});
            }
        }
        if (keepsOffColumns && whileOwnerShows) {
            std::ranges::copy(PickupsOnScreen(camera), std::back_inserter(obstacles));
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

namespace {

/// Where the pickups lay on the screen in one frame.
struct PickupsSeen {
    int64_t frame = -1;
    std::vector<engine::Bounds> boxes;
};

Global<PickupsSeen> pickupsSeen;

template <class T>
void AddPickups(const engine::Camera& camera, std::vector<engine::Bounds>& boxes) {
    for (const auto thing : engine::FindAllInScene<T>()) {
        const auto collider = thing->template GetComponent<engine::Collider>();
        if (collider && collider->Enabled() && thing->GetNode().ActiveInHierarchy()) {
            const engine::Bounds world = collider->WorldBounds();
            boxes.push_back(Spanning(camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)));
        }
    }
}

} // namespace

// Stepping out of a column, the broom of a terrace comes to rest over the terrace beside it, where a find, a
// decoy, a clue or litter may lie: over one it would hide what the player is looking for.
// Looked for once a frame, for all the brooms in sight.
const std::vector<engine::Bounds>& BubbleInView::PickupsOnScreen(const engine::Camera& camera) {
    PickupsSeen& seen = *pickupsSeen;
    if (seen.frame != engine::Time::Frame()) {
        seen.frame = engine::Time::Frame();
        seen.boxes.clear();
        AddPickups<MissingObjectController>(camera, seen.boxes);
        AddPickups<DecoyNormal>(camera, seen.boxes);
        AddPickups<ScavengerHuntSpot>(camera, seen.boxes);
        AddPickups<Litter>(camera, seen.boxes);
    }
    return seen.boxes;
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
