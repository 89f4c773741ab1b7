#pragma once

#include "apps/driver/Arguments.hpp"
#include "engine/scene/Node.hpp"

#include <optional>

namespace driver {

/// What a command points at: the end of a node path, a visible "text", or x,y in pixels.
class Target {
public:
    explicit Target(Arguments& words);

    bool IsVisible() const;
    /// The middle of the first match that lies on the screen.
    std::optional<engine::Vec2> Middle() const;
    /// Where a touch gets through to the first match that can be reached.
    std::optional<engine::Vec2> ReachablePoint() const;
    /// What covers the first match or cuts it off; none when some match is in full view.
    std::optional<std::string> Cover() const;
    /// Why it does not show, or cannot be reached.
    std::string Obstacle() const;
    /// The pixels that the first match that draws anything covers.
    std::optional<engine::Bounds> DrawnArea() const;
    /// The nodes that it names, none for a point.
    std::vector<engine::Ref<engine::Node>> Matches(engine::Inactive inactive = engine::Inactive::Skip) const;

private:
    bool isText;
    std::string name;
    std::optional<engine::Vec2> point;
};

} // namespace driver
