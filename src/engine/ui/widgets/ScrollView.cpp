#include "engine/ui/widgets/ScrollView.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/layout/Layout.hpp"

namespace engine {
namespace {

constexpr float restingUnitsPerSecond = 5;
constexpr float settledUnits = 0.25f;
/// The limits are worked out from the content's own position, so they are never exact.
constexpr float roundingUnits = 0.01f;
constexpr float springRatePerSecond = 14;
constexpr float velocitySmoothingPerSecond = 15;
constexpr float pullResistance = 0.55f;
constexpr float viewportsPerWheelNotch = 0.2f;

/// How far content follows a finger that pulls it past its end: ever less, and never a whole viewport.
float Stretch(float pull, float viewLength) {
    const float eased = pull * pullResistance;
    return viewLength > 0 ? eased * viewLength / (std::abs(eased) + viewLength) : 0;
}

} // namespace

DESCRIBE(ScrollView, Component) {
    type.Field("content", &ScrollView::content);
    type.Field("viewport", &ScrollView::viewport);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("elastic", &ScrollView::elastic);
    type.Field("decelerationRate", &ScrollView::decelerationRate);
    type.Field("onValueChanged", &ScrollView::onValueChanged);
    type.Method("ScrollToStart", &ScrollView::ScrollToStart);
}

void ScrollView::SetContent(Ref<Rect> value) {
    content = value;
    drag = nullptr;
    StopMovement();
}

Rect& ScrollView::Viewport() const {
    return viewport ? *viewport : Rect::Of(*content->GetNode().Parent());
}

Vec2 ScrollView::NormalizedPosition() const {
    const Bounds limits = Limits();
    Vec2 share(0, 1);
    for (const int axis : {0, 1}) {
        if (limits.Size()[axis] > 0) {
            share[axis] = (limits.max[axis] - content->At()[axis]) / limits.Size()[axis];
        }
    }
    return share;
}

void ScrollView::SetNormalizedPosition(int axis, float share) {
    Layout::Flush();
    const Bounds limits = Limits();
    Vec2 at = content->At();
    at[axis] = Lerp(limits.max[axis], limits.min[axis], share);
    MoveWithinLimits(at);
}

void ScrollView::ScrollToStart() {
    SetHorizontalNormalizedPosition(0);
    SetVerticalNormalizedPosition(1);
}

void ScrollView::ScrollTo(Ref<Node> item) {
    Layout::Flush();
    MoveWithinLimits(content->At() + Viewport().LocalBounds().Center() -
                     InViewport(Rect::Of(*item)).Center());
}

// A drag that was handed to another node never sends its end here.
bool ScrollView::IsDragging() const {
    return drag && drag->dragging && drag->pointerDrag == dragReceiver;
}

void ScrollView::OnPotentialDrag(PointerEvent& event) {
    // A finger that catches a fast glide means to stop it, not to tap what happens to pass by.
    if (content && glm::length(velocity) > glm::length(Viewport().Size()) / 2) {
        event.eligibleForClick = false;
    }
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!content || !IsActiveAndEnabled() || PassToOuterView(event)) {
        return;
    }
    drag = event;
    dragReceiver = event.pointerDrag;
    fingerAtGrab = Viewport().ScreenToLocal(event.position - event.delta);
    contentAtGrab = lastAt = content->At();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (drag != &event || !IsDragging() || !content) {
        return;
    }
    const Bounds limits = Limits();
    const Vec2 wanted = contentAtGrab + Viewport().ScreenToLocal(event.position) - fingerAtGrab;
    Vec2 at = content->At();
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            at[axis] = Clamp(wanted[axis], limits.min[axis], limits.max[axis]);
            at[axis] += elastic ? Stretch(wanted[axis] - at[axis], Viewport().Size()[axis]) : 0;
        }
    }
    content->SetAt(at);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (drag == &event) {
        drag = nullptr;
    }
}

void ScrollView::OnWheel(PointerEvent& event) {
    if (content) {
        const Vec2 towardsStart = vertical ? Vec2(0, -1) : Vec2(1, 0);
        MoveWithinLimits(content->At() +
                         towardsStart * Viewport().Size() * viewportsPerWheelNotch * event.wheel);
    }
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) {
        return;
    }
    // The limits of content that was just filled are not known before its layout.
    Layout::Flush();
    Vec2 at = content->At();
    if (IsDragging()) {
        const Vec2 measured = inertia ? (at - lastAt) / seconds : Vec2(0);
        velocity = Lerp(velocity, measured, seconds * velocitySmoothingPerSecond);
    } else {
        const Bounds limits = Limits();
        for (const int axis : {0, 1}) {
            if (Scrolls(axis)) {
                at[axis] =
                    Coast(axis, at[axis], Clamp(at[axis], limits.min[axis], limits.max[axis]), seconds);
            }
        }
        if (!elastic && velocity != Vec2(0)) {
            at = glm::mix(at, glm::clamp(at, limits.min, limits.max), glm::bvec2(horizontal, vertical));
        }
    }
    if (at != content->At()) {
        content->SetAt(at);
    }
    if (std::exchange(lastAt, at) != at) {
        onValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollView::OnDisable() {
    drag = nullptr;
    StopMovement();
}

Bounds ScrollView::InViewport(const Rect& rect) const {
    // Through local values alone, so that a screen that is scaled to nothing while it opens still measures
    // right.
    Bounds box = rect.LocalBounds();
    for (Ref<Node> node = rect.GetNode(); node && node != &Viewport().GetNode(); node = node->Parent()) {
        const Vec2 a = Vec2(node->LocalPosition()) + box.min * Vec2(node->LocalScale());
        const Vec2 b = Vec2(node->LocalPosition()) + box.max * Vec2(node->LocalScale());
        box = {glm::min(a, b), glm::max(a, b)};
    }
    return box;
}

Bounds ScrollView::Limits() const {
    const Bounds view = Viewport().LocalBounds();
    const Bounds box = InViewport(*content);
    // Content that is smaller than the viewport rests at the side that its pivot points to.
    const Vec2 spare = glm::max(view.Size() - box.Size(), Vec2(0));
    const Vec2 highest = content->At() + view.min - box.min + spare * content->Pivot();
    return {highest - glm::max(box.Size() - view.Size(), Vec2(0)), highest};
}

void ScrollView::MoveWithinLimits(Vec2 at) {
    const Bounds limits = Limits();
    StopMovement();
    content->SetAt(
        glm::mix(content->At(), glm::clamp(at, limits.min, limits.max), glm::bvec2(horizontal, vertical)));
}

/// A row within a column: a drag across this view's direction belongs to the one around it.
bool ScrollView::PassToOuterView(PointerEvent& event) {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    const int axis = way.x > way.y ? 0 : 1;
    const Ref<Node> parent = GetNode().Parent();
    const Ref<ScrollView> outer = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
    if (Scrolls(axis) || !outer || !outer->Scrolls(axis) || event.pointerDrag != &GetNode()) {
        return false;
    }
    event.HandDragTo(outer->GetNode());
    outer->OnBeginDrag(event);
    return true;
}

/// One frame without a finger. `limit` is the nearest allowed position.
float ScrollView::Coast(int axis, float at, float limit, float seconds) {
    float& speed = velocity[axis];
    const float excess = at - limit;
    if (std::abs(excess) < roundingUnits) {
        speed *= std::pow(decelerationRate, seconds);
        speed = std::abs(speed) < restingUnitsPerSecond ? 0 : speed;
        return at + speed * seconds;
    }
    if (!elastic || std::abs(excess) < settledUnits) {
        speed = 0;
        return limit;
    }
    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float decay = std::exp(-springRatePerSecond * seconds);
    const float push = (speed + springRatePerSecond * excess) * seconds;
    speed = (speed - springRatePerSecond * push) * decay;
    return limit + (excess + push) * decay;
}

} // namespace engine
