#include "game/presentation/world/OffTheBubbles.hpp"

#include "engine/render/Screen.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/WayOut.hpp"
#include "game/presentation/world/BubbleInView.hpp"

namespace trovelle::OffTheBubbles {

namespace {

/// The shortest move of the box within the room that takes it off every area; none where no move is clear.
std::optional<Vec2> ClearWay(const engine::Bounds& box, const std::vector<engine::Bounds>& areas,
                             const engine::Bounds& room) {
    const Vec2 screen(engine::Screen::Size());
    // Any area on the screen may be in the way of a move; the gap keeps one that lines up with an edge off
    // it.
    const engine::WayOutRules rules{.gap = 2, .farthest = screen.x + screen.y};
    // Pressed against the screen's edge it would look cut off; its own place may be nearer.
    constexpr float edgePixels = 16;
    const engine::Bounds inside{glm::min(room.min + edgePixels, box.min - rules.gap),
                                glm::max(room.max - edgePixels, box.max + rules.gap)};
    const Vec2 way = engine::WayOut(box, areas, inside, rules);
    const engine::Bounds moved{box.min + way, box.max + way};
    // As the move is found: a box that only touches an area, as it does one widened by a clearance, is clear.
    const auto over = [&](const engine::Bounds& area) {
        return glm::all(glm::lessThan(area.min, moved.max)) && glm::all(glm::lessThan(moved.min, area.max));
    };
    if (std::ranges::any_of(areas, over)) {
        return std::nullopt;
    }
    return way;
}

std::vector<engine::Bounds> Widened(const std::vector<engine::Bounds>& areas, float by) {
    std::vector<engine::Bounds> widened;
    widened.reserve(areas.size());
    for (const engine::Bounds& area : areas) {
        widened.push_back({area.min - by, area.max + by});
    }
    return widened;
}

} // namespace

// Off the faces and bodies about too where it can, since words over a face hide who stands there; else off
// the bubbles alone, which ask for the player's tap.
std::vector<engine::Bounds> Place(engine::Rect& plate, Vec2 at, const std::vector<engine::Bounds>& areas,
                                  const engine::Bounds& room, float clearance) {
    plate.SetAt(at);
    const std::vector<engine::Bounds> bubbles = BubbleInView::AllOnScreen();
    const auto withAreas = [&](const std::vector<engine::Bounds>& these) {
        std::vector<engine::Bounds> obstacles = bubbles;
        obstacles.insert(obstacles.end(), these.begin(), these.end());
        return obstacles;
    };
    const std::vector<engine::Bounds> kept = withAreas(Widened(areas, clearance));
    std::vector<engine::Bounds> crowded = kept;
    const std::vector<engine::Bounds> figures = BubbleInView::FiguresOnScreen();
    crowded.insert(crowded.end(), figures.begin(), figures.end());
    const engine::Bounds home = plate.ScreenBounds();
    std::optional<Vec2> way = ClearWay(home, crowded, room);
    if (!way) {
        way = ClearWay(home, kept, room);
    }
    if (!way && clearance > 0) {
        way = ClearWay(home, withAreas(areas), room);
    }
    if (way && home.Size().y > 0) {
        const float pixelsPerUnit = home.Size().y / std::max(plate.Height(), 1.0f);
        plate.SetAt(at + *way / pixelsPerUnit);
    }
    return bubbles;
}

} // namespace trovelle::OffTheBubbles
