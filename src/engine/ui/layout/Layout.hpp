#pragma once

namespace engine {

class Node;

/// A component whose content has a natural size. Axis 0 is the width, axis 1 the height.
class Measurable {
public:
    virtual ~Measurable() = default;

    /// A height is asked for only once the width is settled.
    virtual float PreferredLength(int axis) const = 0;
};

/// Runs layout groups and content fitting: by itself at the end of a frame in which something changed.
namespace Layout {

/// Lays the node and everything below it out at once, for code that needs the sizes now.
void Rebuild(Node& node);
/// Does now whatever is waiting for the end of the frame.
void Flush();
/// The node's size or content has changed.
void MarkDirty(Node& node);
/// The length that the node asks of a layout group.
float Measure(Node& node, int axis);

} // namespace Layout
} // namespace engine
