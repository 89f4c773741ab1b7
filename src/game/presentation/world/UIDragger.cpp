/*
 * The strip is driven in one of two ways: by the pointer while isDragging is set, and otherwise by
 * Update, which rewrites its x every frame on the way from snapFromX to snapToX. Whatever moves
 * the strip outside a drag therefore has to set the snap values too, or the next Update undoes it.
 * Letting go and fake swipes both pick their page through PageAfter.
 */
#include "game/presentation/world/UIDragger.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/scene/Time.hpp"

namespace trovelle {
namespace {

constexpr float snapSeconds = 0.25f;
constexpr float fakeSwipeHeadStartSeconds = 0.1f;
constexpr float fakeSwipeDelta = 25;
/// Added in the swipe's direction, so that a short one turns the page too.
constexpr float swipeBias = 400;

} // namespace

DESCRIBE(UIDragger, Component) {
    type.Field("DragTarget", &UIDragger::DragTarget).Required();
    type.Field("MinX", &UIDragger::MinX);
    type.Field("MaxX", &UIDragger::MaxX);
    type.Field("DeltaLimit", &UIDragger::DeltaLimit);
    type.Field("DragResistance", &UIDragger::DragResistance);
    type.Field("Looped", &UIDragger::Looped);
    type.Method("FakeSwipe", &UIDragger::FakeSwipe);
    type.Method("FakeSwipeLeft", &UIDragger::FakeSwipeLeft);
    type.Method("FakeSwipeRight", &UIDragger::FakeSwipeRight);
    type.Method("ResetContent", &UIDragger::ResetContent);
}

void UIDragger::Awake() {
    // With both ends at the strip's own place, Update holds it there until the first swipe.
    snapFromX = snapToX = StripX();
}

void UIDragger::Update() {
    if (!isDragging) {
        SetStripX(engine::Lerp(snapFromX, snapToX, (engine::Time::Now() - snapStartTime) / snapSeconds));
    }
}

void UIDragger::OnBeginDrag(engine::PointerEvent& event) {
    pointerStartX = event.position.x;
    stripStartX = StripX();
    isDragging = true;
}

void UIDragger::OnDrag(engine::PointerEvent& event) {
    // Counted from where the drag began, not added up event by event. With a DragResistance of
    // 0.5, a pointer moved by 200 takes the strip 100 along.
    SetStripX(stripStartX + (event.position.x - pointerStartX) * DragResistance);
}

void UIDragger::OnEndDrag(engine::PointerEvent& event) {
    isDragging = false;
    snapFromX = StripX();
    const float page = PageAfter(snapFromX, snapFromX > stripStartX, event.delta.x);
    // The limits act on the chosen page only; during the drag the strip may go beyond them.
    snapToX = Looped ? page : engine::Clamp(page, MinX, MaxX);
    snapStartTime = engine::Time::Now();
}

void UIDragger::FakeSwipe(float delta) {
    snapFromX = StripX();
    SetStripX(snapFromX + delta * DragResistance);
    snapToX = PageAfter(StripX(), delta > 0, delta);
    // Started 0.1 seconds in the past, the snap is already 0.4 of its 0.25 seconds along.
    snapStartTime = engine::Time::Now() - fakeSwipeHeadStartSeconds;
}

void UIDragger::FakeSwipeLeft() {
    FakeSwipe(-fakeSwipeDelta);
}

void UIDragger::FakeSwipeRight() {
    FakeSwipe(fakeSwipeDelta);
}

void UIDragger::ResetContent() {
    SetStripX(0);
    // Equal ends make the snap's start time irrelevant, so a snap under way stops here.
    snapFromX = snapToX = 0;
}

float UIDragger::PageAfter(float x, bool movedRight, float lastDelta) const {
    // With pages 1000 wide, a strip let go at 150 after moving right with a last delta of 10 gives
    // 560 / 1000, which rounds to page 1; without the bias it would fall back to 0.
    return engine::RoundHalfToEven((x + (movedRight ? swipeBias : -swipeBias) + lastDelta) / DeltaLimit) *
           DeltaLimit;
}

float UIDragger::StripX() const {
    return DragTarget->LocalPosition().x;
}

void UIDragger::SetStripX(float x) {
    DragTarget->SetLocalPosition(Vec2(x, DragTarget->LocalPosition().y));
}

} // namespace trovelle
