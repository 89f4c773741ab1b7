#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// The views in which the player meets what stands in the world: the zone's first view for what it shows, and
/// otherwise the view that a pan brings to the thing, centred on it as far as the zone's limits allow.
namespace PlayerView {

/// Where the view is when the zone begins, before any pull.
Vec2 Arrival();
/// Where the zone's first view comes to rest, once a place such as the home's room has drawn it: the view
/// that the player takes in on arriving.
Vec2 FirstView();
/// Where the view is when the player sees the area of the world.
Vec2 Around(const engine::Bounds& world);
/// Whether the area lies whole on the screen in that view, clear of its edges and of the HUD.
bool Shows(const engine::Bounds& world);
/// The same in the zone's first view where it comes to rest, whatever view a pan would bring.
bool ShowsOnArrival(const engine::Bounds& world);
/// Whether the area, in the view where the player meets it, reaches lower than the tops of the HUD's bottom
/// row of buttons: one who stands there, between two buttons, reads as standing in the HUD though none
/// covers her.
bool InBottomRow(const engine::Bounds& world);
/// Whether, in the view as the game has left it, or is taking it to, some of the area shows but not all of it
/// clear of the screen's edges and of the HUD: a bubble over a button with nobody under it. Never in a view
/// that the player has panned or pinched, which is theirs to fill.
bool HidesPartlyNow(const engine::Bounds& world);
/// The same in the view where the pull of a place such as the home's room then draws it: for a neighbour, who
/// judged in a view that the pull carries on would step in, and back again once it rests.
bool HidesPartlyAtRest(const engine::Bounds& world);
/// The same in any view, the player's own too: for a place that someone is about to walk to.
bool CutNow(const engine::Bounds& world);
/// Whether none of the area is on the screen in the view as it is left or is being taken to.
bool AwayNow(const engine::Bounds& world);
/// Whether, in that view, feet that stand at the point are on the screen lower than the tops of the HUD's
/// bottom row of buttons: between two of them one who stands there reads as standing in the HUD, though none
/// covers her.
bool FeetInBottomRowNow(Vec2 feet);
/// Whether the area shows whole in the view as the game has left it or is taking it to, clear of the screen's
/// edges and of the HUD.
bool ShowsNow(const engine::Bounds& world);
/// The same where the pull of a place then draws the view, as HidesPartlyAtRest.
bool ShowsAtRest(const engine::Bounds& world);
/// Where to take the view, at the zoom it has, to show the area there: as near the target as can be, with the
/// area whole and clear of the HUD, and the avatar and the gift's box each whole and clear or out of sight;
/// the target itself when no such view lies near. Where that view shows one of the others in part, and a view
/// lies near that has each of them whole and clear or out of sight, that one. The figures who stand are
/// judged so too, and where they show, with their feet no lower than the tops of the HUD's bottom row.
Vec2 Settled(Vec2 target, const engine::Bounds& world, const std::vector<engine::Bounds>& others = {},
             const std::vector<engine::Bounds>& standing = {});
/// Where Settled would take the view at that zoom, with each of the others whole and clear or out of sight
/// too, and each who stands above the bottom row where she shows; none when no such view lies near.
std::optional<Vec2> SettledAt(Vec2 target, const engine::Bounds& world, float zoom,
                              const std::vector<engine::Bounds>& others = {},
                              const std::vector<engine::Bounds>& standing = {});
/// Where a view with its middle at the target comes to rest at that zoom: within the zone's limits, and
/// where a place such as the home's room draws it onto itself.
Vec2 RestsAt(Vec2 target, float zoom);
/// Where to give back a view taken before, at that zoom: where it rests, if the avatar, the gift's box and
/// each of the figures already show there whole and clear or not at all; else the nearest view within a
/// quarter of the screen, as the zone is usually seen, where they do. None when there is no such view.
std::optional<Vec2> ClearedAt(Vec2 target, const std::vector<engine::Bounds>& figures, float zoom);
/// Where a close-up at that zoom looks to show the target in its middle: there, where each of the areas shows
/// whole on the screen or not at all, else the nearest view within a unit across where they do, else there.
/// The HUD is away in a close-up, and only the screen's edges cut.
Vec2 CloseUpAt(Vec2 target, const std::vector<engine::Bounds>& areas, float zoom);
/// Whether any of the area is on the screen this very frame, wherever the game is taking the view.
bool OnScreenNow(const engine::Bounds& world);
/// Whether something to be picked up that lies at the point is seen whole, as Shows says, with no prop of the
/// scenery standing before it.
bool ShowsPickupAt(Vec2 point);

/// Whether something to be picked up that lies at the point shows whole, clear of the screen's edges, of the
/// HUD and of the props before it, in the view that the player is left with once what the game does now ends:
/// the view as it is being taken to, or, in a conversation's close-up, the view that the conversation found.
bool ShowsPickupWhenLeft(Vec2 point);
/// Whether nothing of such a pickup shows in that view, for a pan to bring.
bool PickupAwayWhenLeft(Vec2 point);
/// Whether the player sees such a pickup whole: in that view, or wholly out of it and whole once a pan brings
/// it; one half under a button or cut by the screen's edge in that view is one they miss or tap the button
/// for.
bool PickupSeenWhenLeft(Vec2 point);
/// What each piece of litter that lies in the zone covers, with the bar that counts its taps: a view that the
/// game chooses shows each whole or not at all, as a pan leaves none half under a button.
std::vector<engine::Bounds> PickupsAbout();

/// Of the points, those where a pickup would be seen; all of them when it would be seen at none.
template <class Point>
std::vector<Point> InSightFirst(const std::vector<Point>& points) {
    std::vector<Point> seen;
    std::ranges::copy_if(points, std::back_inserter(seen),
                         [](const Point& point) { return ShowsPickupAt(Vec2(point)); });
    return seen.empty() ? points : seen;
}

} // namespace PlayerView

} // namespace trovelle
