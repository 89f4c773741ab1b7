#pragma once

#include <climits>

#include "game/rooms/grid/Occupancy.hpp"

namespace trovelle {

/// The cells of a square spiral that lie within the bounds. The centre comes first, wherever it lies.
/// The spiral is about as wide as the bounds, so from a corner it does not reach the far side.
std::vector<Vec3i> SpiralSearch(Vec3i center, const CellBox& bounds, int maxPositions = INT_MAX);

} // namespace trovelle
