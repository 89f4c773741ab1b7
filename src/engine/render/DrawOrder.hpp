#pragma once

#include <vector>

#include "engine/render/DrawState.hpp"

namespace engine {

class SpriteMask;

/// One enabled drawable, with what it inherits.
struct DrawItem {
    Drawable* drawable = nullptr;
    DrawState state;
    /// The sorting group or canvas that holds it, as a number for DrawOrder::MasksOf.
    int group = 0;
};

/// The one order in which sprites and canvases are drawn, and touched. It needs no graphics device.
class DrawOrder {
public:
    /// Sorts once and keeps that order for as long as it lives, for asking many questions of a still scene.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
    };

    /// Sorts all that is enabled now, on screen or not, back to front; while nothing in the scene has changed
    /// since the last time (SceneChanges), that order stands, and while only places and looks have, only the
    /// clips, fades and depths of what changed, and of what lies below it, are worked out again. The list
    /// holds until the next call, or until anything in it is destroyed.
    static const std::vector<DrawItem>& Sort();

    // These two answer from the last Sort.
    /// A node's place, greater in front: that of its own drawable, or else of the frontmost one below it, or
    /// else of the hindmost one under the nearest parent that has any. -1 when there is none.
    static int RankOf(const Node& node);
    /// The masks that reach an item: those of its group and of the groups around that.
    static std::vector<SpriteMask*> MasksOf(const DrawItem& item);

private:
    class Sorter;

    static Sorter& GetSorter();
};

} // namespace engine
