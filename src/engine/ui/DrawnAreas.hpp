#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/ui/Rect.hpp"

#include <optional>
#include <vector>

namespace engine {

class Camera;
class Canvas;

/// Where on the screen the graphics at and below a node are drawn, asked for as often as every frame and by
/// several for the same node: the search for them is made again only when the tree below the node changes,
/// one search for the canvas serves them all, and each area is worked out again only when its rectangle or
/// the camera that shows it has moved or changed size.
class DrawnAreas {
public:
    /// One for each graphic with a rectangle, in the tree's order, in pixels from the lower left; kept until
    /// the next call.
    const std::vector<Bounds>& Of(const Node& node);
    /// Another whenever the areas that Of gave differ from those it gave before, so that what is worked out
    /// from them may be kept while this stays; versions never repeat, even across objects.
    uint64_t Version() const { return version; }

private:
    /// A rectangle's area on the screen, and what it was worked out from.
    struct Kept {
        Ref<Rect> rect;
        uint64_t matrixStamp = 0;
        Bounds local;
        Bounds area;
    };
    /// How a camera mapped the world to the screen, or none for an overlay.
    struct Lens {
        Bounds visible;
        Vec2i pixels{0};

        bool operator==(const Lens&) const = default;
    };

    static std::optional<Lens> LensOf(const Ref<Camera>& camera);
    void FindRects(const Node& node);

    std::vector<Kept> rects;
    /// The node's tree stamp when its graphics were looked for; stamps start at 1 and never repeat, even
    /// across nodes.
    uint64_t foundAt = 0;
    /// The structure in which the canvas above was found.
    uint64_t structure = 0;
    Ref<Canvas> root;
    std::optional<Lens> lens;
    std::vector<Bounds> areas;
    /// The areas being worked out, kept so that a frame whose areas stand costs no allocation.
    std::vector<Bounds> fresh;
    uint64_t version = 0;
    static inline uint64_t versions = 0;
};

} // namespace engine
