/*
 * Once a frame, in the layout phase, gives each enabled brain's camera the lens size and position
 * of its virtual camera. A confiner beside that camera first moves the wanted centre to the
 * nearest one that keeps the view inside a convex hull. For this the hull is shrunk by half the
 * view, edge by edge, which leaves the polygon of allowed centres.
 */
#include "engine/render/FollowCamera.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Global.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scenes.hpp"

namespace engine {
namespace {

Global<std::vector<Ref<CameraBrain>>> brains;

void FollowAll() {
    for (const Ref<CameraBrain>& brain : *brains) {
        brain->Follow();
    }
}

// Before the canvases are laid out, since they may keep themselves in front of the camera.
const FrameHook hook(Phase::Layout, FollowAll, -1000);

/// The part of a convex polygon where dot(inward, point) is at least `least`.
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, Vec2 inward, float least) {
    std::vector<Vec2> kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        const float fromDepth = glm::dot(inward, from) - least;
        const float toDepth = glm::dot(inward, to) - least;
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // The depths differ in sign here, so the divisor is not zero. Depths of 3 and -1 put
            // the crossing at 3 / 4 of the way.
            kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

/// The centres at which the view is within the hull; empty when it does not fit.
std::vector<Vec2> CentresThatFit(const std::vector<Vec2>& hull, Vec2 halfView) {
    std::vector<Vec2> centres = hull;
    for (size_t index = 0; index < hull.size(); ++index) {
        const Vec2 edge = hull[(index + 1) % hull.size()] - hull[index];
        const Vec2 inward(-edge.y, edge.x);
        // The hull must run counterclockwise for this normal to point inward. Its length scales
        // both sides alike, so it needs no normalizing. With a bottom edge at y = 0 and a half
        // view 2 high, centres need y of at least 2.
        centres = Cut(centres, inward, glm::dot(inward, hull[index]) + glm::dot(glm::abs(inward), halfView));
    }
    return centres;
}

std::vector<Vec2> CentresThatFitBest(const std::vector<Vec2>& hull, Vec2 halfView) {
    constexpr int halvings = 14;
    std::vector<Vec2> best = CentresThatFit(hull, halfView);
    if (!best.empty()) {
        return best;
    }
    best = hull;
    float fits = 0;
    // Searches by halves for the largest share of the view that fits. If 0.6 is the limit, it
    // tries 0.5 (fits), 0.75, 0.625 (both too large), then 0.5625 (fits). Should none fit, the
    // hull itself remains, so the result is not empty.
    for (int halving = 1; halving <= halvings; ++halving) {
        const float share = fits + std::ldexp(1.0f, -halving);
        if (auto centres = CentresThatFit(hull, halfView * share); !centres.empty()) {
            best = std::move(centres);
            fits = share;
        }
    }
    return best;
}

Vec2 NearestIn(const std::vector<Vec2>& convex, Vec2 point) {
    Vec2 nearest = convex.front();
    // Centres that have shrunk to a line or a point have no inside, so only their edges count.
    bool inside = SignedArea(convex) > 0;
    for (size_t index = 0; index < convex.size(); ++index) {
        const Vec2 from = convex[index];
        const Vec2 to = convex[(index + 1) % convex.size()];
        // An edge that is only a rounding error long points anywhere.
        const bool isTiny = glm::distance(from, to) < 1e-5f;
        inside = inside && (isTiny || SignedArea(std::array{from, to, point}) >= 0);
        const Vec2 onEdge = ClosestOnEdge(from, to, point);
        if (glm::distance(point, onEdge) < glm::distance(point, nearest)) {
            nearest = onEdge;
        }
    }
    // Tiny edges were passed over above and hold nothing back, so the bounds must also contain the
    // point.
    return inside && BoundsOf(convex).Contains(point) ? point : nearest;
}

} // namespace

DESCRIBE(VirtualCamera, Component) {
    type.Field("size", &VirtualCamera::size);
}

DESCRIBE(CameraConfiner, Component) {
    type.Field("shape", &CameraConfiner::shape);
}

DESCRIBE(CameraBrain, Component) {
    type.Field("target", &CameraBrain::target);
}

Vec2 CameraConfiner::Confine(Vec2 wanted, Vec2 halfView) const {
    const std::vector<Vec2> hull = shape ? ConvexHull(shape->WorldPoints()) : std::vector<Vec2>();
    // Without a shape, or with a hull that encloses no area, the wanted centre stands.
    return hull.size() < 3 ? wanted : NearestIn(CentresThatFitBest(hull, halfView), wanted);
}

Ref<Camera> CameraBrain::OutputCamera() const {
    return GetComponent<Camera>();
}

void CameraBrain::Follow() {
    if (!target) {
        target = FindInScene<VirtualCamera>();
    }
    if (!target || !target->IsActiveAndEnabled()) {
        return;
    }
    const Ref<Camera> camera = OutputCamera();
    // The size is set before VisibleBounds is asked, so that the confiner works with the new lens.
    camera->SetOrthographicSize(target->OrthographicSize());
    Vec2 centre = target->GetNode().Position();
    if (const auto confiner = target->GetComponent<CameraConfiner>(); confiner && confiner->Enabled()) {
        centre = confiner->Confine(centre, camera->VisibleBounds().Size() / 2.0f);
    }
    if (centre != Vec2(GetNode().Position())) {
        GetNode().SetPosition(centre);
    }
}

void CameraBrain::OnEnable() {
    brains->push_back(this);
}

void CameraBrain::OnDisable() {
    // FollowAll uses every entry, so a brain stays listed only while it is enabled.
    std::erase(*brains, this);
}

} // namespace engine
