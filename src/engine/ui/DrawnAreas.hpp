#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/ui/Rect.hpp"

#include <vector>

namespace engine {

/// Where on the screen the graphics at and below a node are drawn, asked for as often as every frame: the
/// search for them is made again only when the tree below the node changes, and one search for the canvas
/// serves them all.
class DrawnAreas {
public:
    /// One for each graphic with a rectangle, in the tree's order, in pixels from the lower left.
    std::vector<Bounds> Of(const Node& node);

private:
    std::vector<Ref<Rect>> rects;
    /// The node's tree stamp when its graphics were looked for; stamps start at 1 and never repeat, even
    /// across nodes.
    uint64_t foundAt = 0;
};

} // namespace engine
