#include "game/presentation/camera/PlayerView.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/house/places/SnapToRoom.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/pickups/gift/MirelGiftActivity.hpp"
#include "game/pickups/litter/Litter.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/Scenery.hpp"

#include <functional>

namespace trovelle::PlayerView {
namespace {

/// What a pickup covers around the point where it lies, with the bar that counts its taps.
constexpr engine::Bounds pickup{{-0.55f, -0.3f}, {0.55f, 1.1f}};
// So much room is left between what the player should tap and the screen's edges or a button, in pixels.
constexpr float marginPixels = 8;

/// Half the width and height of the view, in units of the world.
Vec2 HalfView() {
    const auto camera = MirelGameManager::CameraController();
    const float zoom = camera ? camera->FirstZoom() : 0;
    const Vec2 screen(engine::Screen::Size());
    return screen.y > 0 ? Vec2(zoom * screen.x / screen.y, zoom) : Vec2(0);
}

bool Within(const engine::Bounds& inner, const engine::Bounds& outer) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// Keeps the centre of a view so far within the limits that the view does not cross them.
Vec2 Confined(Vec2 centre, Vec2 half) {
    const auto scenery = Scenery::Current();
    if (!scenery) {
        return centre;
    }
    const engine::Bounds limits = scenery->Limits();
    const Vec2 low = limits.min + half;
    const Vec2 high = limits.max - half;
    return {low.x <= high.x ? engine::Clamp(centre.x, low.x, high.x) : limits.Center().x,
            low.y <= high.y ? engine::Clamp(centre.y, low.y, high.y) : limits.Center().y};
}

engine::Bounds InPixels(const engine::Bounds& world, Vec2 centre, Vec2 half) {
    const Vec2 screen(engine::Screen::Size());
    const auto toPixels = [&](Vec2 point) { return (point - centre) / half * screen * 0.5f + screen * 0.5f; };
    return {toPixels(world.min), toPixels(world.max)};
}

/// Whether the area in pixels, with so much room about it, lies on the screen clear of the HUD.
bool ClearInPixels(const engine::Bounds& seen, float margin = marginPixels) {
    const engine::Bounds kept{seen.min - margin, seen.max + margin};
    const Vec2 screen(engine::Screen::Size());
    if (!Within(kept, {Vec2(0), screen})) {
        return false;
    }
    const auto hud = MirelGameManager::MainHud();
    return !hud || std::ranges::none_of(hud->CoveredAreas(),
                                        [&](const engine::Bounds& area) { return area.Overlaps(kept); });
}

/// Where a view that comes to rest with that middle ends: a place such as the home's room draws it onto
/// itself where its pull reaches.
Vec2 RestingAt(Vec2 centre, Vec2 half, const std::vector<Ref<SnapToRoom>>& places) {
    for (const Ref<SnapToRoom>& place : places) {
        if (const std::optional<Vec2> drawn = place ? place->DrawsTo(centre, half) : std::nullopt) {
            return *drawn;
        }
    }
    return centre;
}

/// Where the zone's first view, showing so much of the world either way, comes to rest: where the view
/// begins, within the zone's limits, and then drawn by a place such as the home's room, as the player takes
/// it in. At home the room draws it most of a unit up from where it begins, so that what was judged clear of
/// the bottom row's buttons where it began stood behind them in the view the player got.
Vec2 FirstViewAt(Vec2 half) {
    return RestingAt(Confined(Arrival(), half), half, SnapToRoom::Enabled());
}

/// Whether a view is judged where the game's moves leave it, or where the pull of a place such as the home's
/// room then draws it.
enum class Rest { AtAim, AfterPull };

/// The view as the game has left it, or as it will be once the moves it has begun end, and the pull with
/// them: its middle, and half its width and height in units of the world.
std::pair<Vec2, Vec2> ViewLeft(Rest rest = Rest::AtAim) {
    const auto camera = MirelGameManager::CameraController();
    const Vec2 screen(engine::Screen::Size());
    if (!camera || !camera->CurrentCamera() || screen.y <= 0) {
        return {Vec2(0), Vec2(0)};
    }
    const CameraView aim = camera->Aim();
    const Vec2 half(aim.zoom * screen.x / screen.y, aim.zoom);
    const Vec2 centre = Confined(aim.position, half);
    return {rest == Rest::AfterPull ? RestingAt(centre, half, SnapToRoom::Enabled()) : centre, half};
}

bool ShowsIn(const engine::Bounds& world, Rest rest) {
    const auto [centre, half] = ViewLeft(rest);
    return half.y <= 0 || ClearInPixels(InPixels(world, centre, half));
}

bool CutIn(const engine::Bounds& world, Rest rest) {
    const auto [centre, half] = ViewLeft(rest);
    if (half.y <= 0) {
        return false;
    }
    // Without the room kept about what is placed: a view a little off the one in which a spot was found clear
    // should not send away whoever stands on it.
    const engine::Bounds seen = InPixels(world, centre, half);
    return seen.Overlaps({Vec2(0), Vec2(engine::Screen::Size())}) && !ClearInPixels(seen, 0);
}

bool HidesPartlyIn(const engine::Bounds& world, Rest rest) {
    const auto camera = MirelGameManager::CameraController();
    return camera && !camera->IsPlayersView() && CutIn(world, rest);
}

/// The view that the player gets once the game's moves end, as ViewLeft, but behind a conversation's
/// close-up, which goes as the conversation ends.
std::pair<Vec2, Vec2> ViewWhenLeft() {
    const std::optional<CameraView> afterTalk = NeighborInteractionController::ViewAfterTalk();
    const Vec2 screen(engine::Screen::Size());
    if (!afterTalk || screen.y <= 0) {
        return ViewLeft();
    }
    const Vec2 half(afterTalk->zoom * screen.x / screen.y, afterTalk->zoom);
    return {Confined(afterTalk->position, half), half};
}

engine::Bounds PickupAt(Vec2 point) {
    return {point + pickup.min, point + pickup.max};
}

/// Whether a prop of the scenery stands before a pickup at the point.
bool PropBefore(Vec2 point) {
    // Not only the middle: a tree's crown or a tuft that comes over a side of it hides it as well.
    constexpr Vec2 around[] = {{0, 0}, {-0.3f, 0}, {0.3f, 0}, {0, 0.35f}, {0, -0.3f}};
    const engine::Bounds area = PickupAt(point);
    const auto scenery = Scenery::Current();
    return scenery && std::ranges::any_of(around, [&](Vec2 step) {
               return scenery->Hides(point, {area.min + step, area.max + step});
           });
}

/// What stays where it is while the view moves, and which the player should see whole or not at all: the
/// avatar, which cannot step aside as a neighbour does, and the gift's box.
std::vector<engine::Bounds> Fixtures() {
    std::vector<engine::Bounds> fixtures;
    const auto characters = MirelGameManager::UserCharactersManager();
    if (const auto avatar = characters ? characters->PlayerAvatar() : nullptr;
        avatar && avatar->GetNode().ActiveInHierarchy()) {
        fixtures.push_back(StandingRoom::FigureAt(StandingRoom::FeetOf(*avatar)));
    }
    for (const auto& gift : engine::FindAllInScene<MirelGiftActivity>()) {
        if (const auto box = gift->BoxCollider(); box && gift->Box() && gift->Box()->ActiveInHierarchy()) {
            fixtures.push_back(box->WorldBounds());
        }
    }
    return fixtures;
}

/// Whether, in the view with that middle, the area shows whole and clear or not at all.
bool WholeOrAway(const engine::Bounds& world, Vec2 centre, Vec2 half) {
    // What ends on the screen's very edge is cut there to the eye, and to a finger that comes from beyond it.
    constexpr float edgePixels = 2;
    const engine::Bounds seen = InPixels(world, centre, half);
    return !seen.Overlaps({Vec2(0), Vec2(engine::Screen::Size())}) || ClearInPixels(seen, edgePixels);
}

bool AllWholeOrAway(const std::vector<engine::Bounds>& areas, Vec2 centre, Vec2 half) {
    return std::ranges::all_of(areas,
                               [&](const engine::Bounds& area) { return WholeOrAway(area, centre, half); });
}

/// Whether, in the view with that middle, the figure shows whole and clear with her feet no lower than the
/// tops of the HUD's bottom row, or not at all: between two of its buttons she reads as standing in the HUD,
/// though none covers her.
bool StandsClearOrAway(const engine::Bounds& figure, Vec2 centre, Vec2 half) {
    if (!WholeOrAway(figure, centre, half)) {
        return false;
    }
    const engine::Bounds seen = InPixels(figure, centre, half);
    const auto hud = MirelGameManager::MainHud();
    return !seen.Overlaps({Vec2(0), Vec2(engine::Screen::Size())}) || !hud ||
           seen.min.y >= hud->BottomRowTop();
}

bool AllStandClearOrAway(const std::vector<engine::Bounds>& figures, Vec2 centre, Vec2 half) {
    return std::ranges::all_of(
        figures, [&](const engine::Bounds& figure) { return StandsClearOrAway(figure, centre, half); });
}

/// Steps of half a unit, by which the views about a target are tried.
constexpr float stepUnits = 0.5f;

/// Of the views at that zoom about the target, in steps of half a unit as far as so many steps either way,
/// the nearest that fits where it comes to rest; none where none does.
std::optional<Vec2> NearestView(Vec2 target, float zoom, Vec2i farthestSteps,
                                const std::function<bool(Vec2, Vec2)>& fits) {
    const Vec2 screen(engine::Screen::Size());
    if (screen.y <= 0) {
        return target;
    }
    const Vec2 half(zoom * screen.x / screen.y, zoom);
    std::vector<Vec2> steps;
    for (int across = -farthestSteps.x; across <= farthestSteps.x; ++across) {
        for (int up = -farthestSteps.y; up <= farthestSteps.y; ++up) {
            steps.emplace_back(across, up);
        }
    }
    std::ranges::stable_sort(steps, {}, [](Vec2 step) { return glm::dot(step, step); });
    const std::vector<Ref<SnapToRoom>>& places = SnapToRoom::Enabled();
    for (const Vec2 step : steps) {
        const Vec2 centre = RestingAt(Confined(target + step * stepUnits, half), half, places);
        if (fits(centre, half)) {
            return centre;
        }
    }
    return std::nullopt;
}

} // namespace

Vec2 Arrival() {
    // From a room's front corner to the middle of its picture.
    constexpr Vec2 roomMiddle(0, 2);
    const auto scenery = Scenery::Current();
    if (!scenery) {
        return Vec2(0);
    }
    if (scenery->HasAnchor("camera")) {
        return scenery->Anchor("camera");
    }
    for (const char* room : {"room1", "compact"}) {
        if (scenery->HasAnchor(room)) {
            return scenery->Anchor(room) + roomMiddle;
        }
    }
    return scenery->Limits().Center();
}

Vec2 FirstView() {
    return FirstViewAt(HalfView());
}

Vec2 Around(const engine::Bounds& world) {
    const Vec2 half = HalfView();
    const Vec2 arrival = Confined(Arrival(), half);
    if (world.Overlaps({arrival - half, arrival + half})) {
        return arrival;
    }
    return Confined(world.Center(), half);
}

bool Shows(const engine::Bounds& world) {
    const Vec2 half = HalfView();
    if (half.y <= 0) {
        return true;
    }
    return ClearInPixels(InPixels(world, Around(world), half));
}

bool ShowsOnArrival(const engine::Bounds& world) {
    const Vec2 half = HalfView();
    return half.y <= 0 || ClearInPixels(InPixels(world, FirstViewAt(half), half));
}

// Judged where the first view comes to rest, once the pull of a place such as the home's room has drawn it:
// the player meets the lawn before the door lower on the screen there than where the view begins.
bool InBottomRow(const engine::Bounds& world) {
    const Vec2 half = HalfView();
    const auto hud = MirelGameManager::MainHud();
    if (half.y <= 0 || !hud) {
        return false;
    }
    const Vec2 arrival = Confined(Arrival(), half);
    const bool onArrival = world.Overlaps({arrival - half, arrival + half});
    const Vec2 centre = onArrival ? FirstViewAt(half) : Around(world);
    return InPixels(world, centre, half).min.y < hud->BottomRowTop();
}

bool ShowsNow(const engine::Bounds& world) {
    return ShowsIn(world, Rest::AtAim);
}

bool ShowsAtRest(const engine::Bounds& world) {
    return ShowsIn(world, Rest::AfterPull);
}

bool HidesPartlyNow(const engine::Bounds& world) {
    return HidesPartlyIn(world, Rest::AtAim);
}

bool HidesPartlyAtRest(const engine::Bounds& world) {
    return HidesPartlyIn(world, Rest::AfterPull);
}

bool CutNow(const engine::Bounds& world) {
    return CutIn(world, Rest::AtAim);
}

bool AwayNow(const engine::Bounds& world) {
    const auto [centre, half] = ViewLeft();
    return half.y > 0 && !InPixels(world, centre, half).Overlaps({Vec2(0), Vec2(engine::Screen::Size())});
}

bool FeetInBottomRowNow(Vec2 feet) {
    const auto [centre, half] = ViewLeft();
    const auto hud = MirelGameManager::MainHud();
    if (half.y <= 0 || !hud) {
        return false;
    }
    const Vec2 seen = InPixels({feet, feet}, centre, half).min;
    const Vec2 screen(engine::Screen::Size());
    return seen.x >= 0 && seen.x <= screen.x && seen.y >= 0 && seen.y < hud->BottomRowTop();
}

// The others are wished for rather than required, and only where the view would show one of them in part:
// one who shows whole or not at all stays so, and one whom the view cuts may find no clear floor in it to
// step onto. Where no near view has them all whole or away, the view still goes to the area, and whoever it
// shows in part steps into it if they can.
Vec2 Settled(Vec2 target, const engine::Bounds& world, const std::vector<engine::Bounds>& others,
             const std::vector<engine::Bounds>& standing) {
    const auto camera = MirelGameManager::CameraController();
    const Vec2 screen(engine::Screen::Size());
    if (!camera || screen.y <= 0) {
        return target;
    }
    const float zoom = camera->Aim().zoom;
    const std::optional<Vec2> plain = SettledAt(target, world, zoom);
    const Vec2 half(zoom * screen.x / screen.y, zoom);
    if (plain && !(AllWholeOrAway(others, *plain, half) && AllStandClearOrAway(standing, *plain, half))) {
        if (const std::optional<Vec2> clear = SettledAt(target, world, zoom, others, standing)) {
            return *clear;
        }
    }
    return plain.value_or(target);
}

std::optional<Vec2> SettledAt(Vec2 target, const engine::Bounds& world, float zoom,
                              const std::vector<engine::Bounds>& others,
                              const std::vector<engine::Bounds>& standing) {
    std::vector<engine::Bounds> fixtures = Fixtures();
    fixtures.insert(fixtures.end(), others.begin(), others.end());
    // As far as most of a view's width and height either way.
    constexpr Vec2i farthestSteps{12, 8};
    return NearestView(target, zoom, farthestSteps, [&](Vec2 centre, Vec2 half) {
        return ClearInPixels(InPixels(world, centre, half)) && AllWholeOrAway(fixtures, centre, half) &&
               AllStandClearOrAway(standing, centre, half);
    });
}

Vec2 RestsAt(Vec2 target, float zoom) {
    const Vec2 screen(engine::Screen::Size());
    if (screen.y <= 0) {
        return target;
    }
    const Vec2 half(zoom * screen.x / screen.y, zoom);
    return RestingAt(Confined(target, half), half, SnapToRoom::Enabled());
}

std::optional<Vec2> ClearedAt(Vec2 target, const std::vector<engine::Bounds>& figures, float zoom) {
    const Vec2 screen(engine::Screen::Size());
    if (screen.y <= 0) {
        return target;
    }
    std::vector<engine::Bounds> judged = Fixtures();
    judged.insert(judged.end(), figures.begin(), figures.end());
    const Vec2 given = RestsAt(target, zoom);
    const Vec2 half(zoom * screen.x / screen.y, zoom);
    const auto clear = [&](Vec2 centre, Vec2 viewHalf) { return AllWholeOrAway(judged, centre, viewHalf); };
    if (clear(given, half)) {
        return given;
    }
    // No farther than a quarter of the screen either way, as the zone is usually seen: the view is the one
    // the player had, and a nudge keeps what they looked at in it, where a longer move, as across a view
    // pinched wide to take in the beach, would take them elsewhere.
    const Vec2 usualHalf = HalfView();
    const Vec2 nudge = usualHalf.y > 0 ? glm::min(half, usualHalf) * 0.5f : half * 0.5f;
    const Vec2i farthestSteps(nudge / stepUnits);
    return NearestView(target, zoom, farthestSteps, clear);
}

Vec2 CloseUpAt(Vec2 target, const std::vector<engine::Bounds>& areas, float zoom) {
    // Across only, in quarters of a unit: the one who speaks stays above the say window, near the middle.
    constexpr float closeStepUnits = 0.25f;
    constexpr int farthestSteps = 4;
    const Vec2 screen(engine::Screen::Size());
    if (screen.y <= 0) {
        return target;
    }
    const Vec2 half(zoom * screen.x / screen.y, zoom);
    std::vector<engine::Bounds> judged = Fixtures();
    judged.insert(judged.end(), areas.begin(), areas.end());
    const engine::Bounds shown{Vec2(0), screen};
    const auto fits = [&](Vec2 centre) {
        return std::ranges::all_of(judged, [&](const engine::Bounds& area) {
            const engine::Bounds seen = InPixels(area, centre, half);
            return !seen.Overlaps(shown) || Within(seen, shown);
        });
    };
    for (int step = 0; step <= farthestSteps; ++step) {
        for (const int side : {1, -1}) {
            const Vec2 centre = target + Vec2(side * step * closeStepUnits, 0);
            if (fits(centre)) {
                return centre;
            }
        }
    }
    return target;
}

bool OnScreenNow(const engine::Bounds& world) {
    const auto camera = MirelGameManager::CameraController();
    const auto lens = camera ? camera->CurrentCamera() : nullptr;
    const Vec2 screen(engine::Screen::Size());
    if (!lens || screen.y <= 0) {
        return false;
    }
    const float zoom = lens->OrthographicSize();
    const Vec2 half(zoom * screen.x / screen.y, zoom);
    return InPixels(world, Vec2(camera->Position()), half).Overlaps({Vec2(0), screen});
}

bool ShowsPickupAt(Vec2 point) {
    return Shows(PickupAt(point)) && !PropBefore(point);
}

bool ShowsPickupWhenLeft(Vec2 point) {
    const auto [centre, half] = ViewWhenLeft();
    return half.y > 0 && ClearInPixels(InPixels(PickupAt(point), centre, half)) && !PropBefore(point);
}

bool PickupAwayWhenLeft(Vec2 point) {
    const auto [centre, half] = ViewWhenLeft();
    return half.y <= 0 ||
           !InPixels(PickupAt(point), centre, half).Overlaps({Vec2(0), Vec2(engine::Screen::Size())});
}

bool PickupSeenWhenLeft(Vec2 point) {
    return ShowsPickupWhenLeft(point) || (PickupAwayWhenLeft(point) && ShowsPickupAt(point));
}

std::vector<engine::Bounds> PickupsAbout() {
    std::vector<engine::Bounds> areas;
    for (const auto& litter : engine::FindAllInScene<Litter>()) {
        if (litter->GetNode().ActiveInHierarchy()) {
            areas.push_back(PickupAt(Vec2(litter->GetNode().Position())));
        }
    }
    return areas;
}

} // namespace trovelle::PlayerView
