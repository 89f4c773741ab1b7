#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// A line of the world that developers asked to see.
struct DebugLine {
    Vec3 from{0};
    Vec3 to{0};
    Color color;
    /// Seconds; with 0 it shows for one frame.
    float duration = 0;
    /// Such a line lies on the ground, under furniture and people. Any other is drawn over the world.
    bool depthTest = true;
};

namespace DebugLines {

void Add(const DebugLine& line);
const std::vector<DebugLine>& All();

} // namespace DebugLines

} // namespace trovelle
