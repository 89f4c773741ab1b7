/*
 * Walks a square spiral out from the centre and collects the cells within the bounds, passing over
 * the others without stopping.
 */
#include "game/rooms/grid/Spiral.hpp"

namespace trovelle {

std::vector<Vec3i> SpiralSearch(Vec3i center, const CellBox& bounds, int maxPositions) {
    std::vector<Vec3i> cells{center};
    Vec3i cell = center;
    const auto walk = [&](Vec3i direction, int moves) {
        for (int move = 0; move < moves; ++move) {
            cell += direction;
            if (bounds.Contains(cell) && std::ssize(cells) < maxPositions) {
                cells.push_back(cell);
            }
        }
    };
    // A round has two legs of step and two of step + 1: 1, 1, 2, 2, then 3, 3, 4, 4.
    for (int step = 1; step < std::max(bounds.size.x, bounds.size.y); step += 2) {
        walk({1, 0, 0}, step);
        walk({0, 1, 0}, step);
        walk({-1, 0, 0}, step + 1);
        walk({0, -1, 0}, step + 1);
    }
    return cells;
}

} // namespace trovelle
