#pragma once

#include <vector>

#include "engine/base/Math.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {

class Node;
struct DrawItem;

/// Something that lies under a point of the screen.
struct RaycastHit {
    Ref<Node> node;
    Vec3 worldPosition{0};
    /// Its place in the drawing order; the greater one is in front.
    int rank = 0;

    explicit operator bool() const { return bool(node); }
};

/// Adds a kind of touchable thing to every raycast. Declare one at namespace scope in the system's .cpp.
struct Raycaster {
    /// `drawn` is what DrawOrder::Sort has just given.
    using Function = void (*)(Vec2 screenPoint, const std::vector<DrawItem>& drawn,
                              std::vector<RaycastHit>& hits);

    explicit Raycaster(Function addHits);
};

/// A component that lets touches pass through its node, and through all below it, at some points.
class IRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~IRaycastFilter() = default;
};

/// Every graphic and collider under the point that no enabled filter rejects, the front one first.
std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
/// The front hit, or with 1 the one behind it; empty when there is none.
RaycastHit Raycast(Vec2 screenPoint, int skipped = 0);

} // namespace engine
