/*
 * Holds all debug lines in one list, ages them as each frame begins and paints the rest as thin
 * four-cornered strips. A DebugLinesView paints only the lines whose depth test equals its own, so
 * showing both sorts takes a view of each.
 */
#include "game/devtools/drawing/DebugLines.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Time.hpp"

namespace trovelle {
namespace {

constexpr float halfWidthPixels = 1.25f;

Global<std::vector<DebugLine>> lines;

// Ageing comes before the frame's new lines, so one added with duration 0 is still there to be
// painted and goes at the next beginning. The test includes 0, which removes it even if no time
// has passed.
const engine::FrameHook expiry(engine::Phase::Begin, [] {
    for (DebugLine& line : *lines) {
        line.duration -= engine::Time::Delta();
    }
    std::erase_if(*lines, [](const DebugLine& line) { return line.duration <= 0; });
});

} // namespace

void DebugLines::Add(const DebugLine& line) {
    lines->push_back(line);
}

// This is the live list: an Add may move its storage, so do not hold on to its elements across
// one.
const std::vector<DebugLine>& DebugLines::All() {
    return *lines;
}

/// Paints the debug lines that have a depth test, or those that have none.
class DebugLinesView : public engine::Drawable {
public:
    void Draw(engine::Painter& painter) override {
        for (const DebugLine& line : DebugLines::All()) {
            const Vec2 from(line.from);
            const Vec2 to(line.to);
            // Only x and y are compared, so a line straight along z is skipped too. Normalizing
            // its zero length would divide by zero.
            if (line.depthTest != depthTest || from == to) {
                continue;
            }
            const Vec2 along = glm::normalize(to - from) * halfWidthPixels / painter.PixelsPerUnit();
            const Vec2 side(-along.y, along.x);
            const auto corner = [&](Vec2 point) { return engine::Corner{point, Vec2(0.5f), line.color}; };
            painter.Polygon(*engine::Picture::White(), std::array{corner(from - side), corner(to - side),
                                                                  corner(to + side), corner(from + side)});
        }
    }

private:
    bool depthTest = false;

    DESCRIBED(DebugLinesView);
};

DESCRIBE(DebugLinesView, engine::Drawable) {
    type.Field("depthTest", &DebugLinesView::depthTest);
}

} // namespace trovelle
