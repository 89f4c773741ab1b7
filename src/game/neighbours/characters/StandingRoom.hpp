#pragma once

#include "game/Common.hpp"

namespace trovelle {

class CharacterDragingController;

/// Where one more figure can stand out of doors without being drawn in those who stand there already.
namespace StandingRoom {

/// Between the feet: one who stands has its node at the far corner of its cell; one on a spot hangs from the
/// spot's anchor.
Vec2 FeetOf(const CharacterDragingController& character);
/// Whether a figure with its feet there stands clear of the others' feet.
bool IsClear(Vec2 feet, const std::vector<Vec2>& others);
/// The nearest point around the feet where nobody stands and the player sees the whole figure, clear of the
/// HUD; the feet themselves when there is none.
Vec2 NearestFreeBeside(Vec2 feet, const std::vector<Vec2>& others);
/// The same in the zone's first view, whatever view a pan would bring: for one who waits beside a place of
/// their own that the player meets on arriving.
Vec2 NearestOnArrival(Vec2 feet, const std::vector<Vec2>& others);
/// The same in the view as the game leaves it, once any pull of a place has drawn it, rather than where the
/// player meets the place: a neighbour steps into the view where it rests.
Vec2 NearestInViewNow(Vec2 feet, const std::vector<Vec2>& others);
/// The same in the view as the game leaves it, before any pull, for a figure that covers so much about its
/// feet and waits out of doors, as a visitor who calls at the door, with the feet above the HUD's bottom row.
Vec2 NearestOutdoorsInViewNow(Vec2 feet, const std::vector<Vec2>& others, const engine::Bounds& aroundFeet);
/// Whether feet there stand on no room's floor or wall, a terrace's too.
bool IsOutdoors(Vec2 feet);
/// What a figure with its feet there covers, with room above the head for a bubble.
engine::Bounds FigureAt(Vec2 feet);
/// What each neighbour who is about covers where they stand, or are on their way to, with the area that a
/// touch finds them in, for a view that must show them whole or not at all.
std::vector<engine::Bounds> FiguresAbout();
/// The points of a walk from one point to another: straight, or bent once to pass in front of, behind or
/// beside the first who stands in the way at the same depth, where that way is clear of the others.
std::vector<Vec2> WayAround(Vec2 from, Vec2 to, const std::vector<Vec2>& others);
/// Where one is who has gone so far along the points, from 0 to 1 of the whole way.
Vec2 AlongWay(const std::vector<Vec2>& way, float share);

} // namespace StandingRoom

} // namespace trovelle
