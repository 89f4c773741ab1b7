/*
 * Moves the world's view by placing a virtual camera and setting its lens, while this node's own
 * position tells where the view is within the limits. Focus and the smooth zooms each run one
 * routine that eases frame by frame; a new one stops the one before it. Meanwhile Aim and
 * SecondsToAim answer from the recorded targets and end times. Awake must run before Initialize,
 * which goes back to the limits saved there; SetCameraLimit replaces those limits, and
 * ResetMainConfinder restores them.
 */
#include "game/presentation/camera/CameraController.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/presentation/camera/CameraBoundsProvider.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {

using engine::Time;

namespace {
constexpr float stepZoomSeconds = 0.2f;
constexpr float zoomInStep = 15;
constexpr float zoomOutStep = -2;
constexpr float limitChangeSeconds = 0.5f;
constexpr float edgeWaitSeconds = 0.15f;
} // namespace

DESCRIBE(CameraLimit) {
    type.Field("confinder", &CameraLimit::confinder);
    type.Field("minZoom", &CameraLimit::minZoom);
    type.Field("maxZoom", &CameraLimit::maxZoom);
    type.Field("center", &CameraLimit::center);
}

DESCRIBE(CameraZoomSetting) {
    type.Field("name", &CameraZoomSetting::name);
    type.Field("zoomSize", &CameraZoomSetting::zoomSize);
}

DESCRIBE(CameraController, Component) {
    type.Field("eventsHandlerImage", &CameraController::eventsHandlerImage);
    type.Field("glide", &CameraController::glide);
    type.Field("minZoom", &CameraController::minZoom);
    type.Field("maxZoom", &CameraController::maxZoom);
    type.Field("zoomAmout", &CameraController::zoomAmout);
    type.Field("wheelZoom", &CameraController::wheelZoom);
    type.Field("curveFocus", &CameraController::curveFocus);
    type.Field("draggableAxis", &CameraController::draggableAxis);
    type.Field("availableZooms", &CameraController::availableZooms);
    type.Method("ZoomIn", &CameraController::ZoomIn);
    type.Method("ZoomOut", &CameraController::ZoomOut);
    type.Method("SetInteractable", &CameraController::SetInteractable);
}

void CameraController::Awake() {
    camera = GetComponent<engine::Camera>();
    currentCamera = engine::FindInScene<engine::VirtualCamera>();
    confiner2D = currentCamera->GetComponent<engine::CameraConfiner>();
    const auto provider = BoundsProvider();
    // Saved before a CameraLimit can overwrite minZoom and maxZoom, as ResetMainConfinder has no
    // other source for them. Without a provider the shape is null.
    baseLimit = {provider ? provider->BoundsCollider : nullptr, minZoom, maxZoom};
}

void CameraController::Initialize(const std::string& zoomName) {
    if (eventsHandlerImage) {
        InitializeEvents();
    }
    draggableDirection = eventsHandlerImage ? DragDirection::All : DragDirection::None;
    const auto isNamed = [&](const CameraZoomSetting& each) { return each.name == zoomName; };
    // An unknown name leaves both the lens and firstZoom as they were.
    if (const auto* setting = engine::FirstOrNull(availableZooms, isNamed)) {
        currentCamera->SetOrthographicSize(setting->zoomSize);
        firstZoom = setting->zoomSize;
    }
    confiner2D->SetEnabled(true);
    ResetMainConfinder();
    GetComponent<engine::CameraBrain>()->Follow();
    // Position is already within the limits, so this brings the virtual camera back from any point
    // beyond them.
    SetPosition(Position());
    glide.Stop();
    playersView = false;
}

Ref<CameraBoundsProvider> CameraController::BoundsProvider() const {
    return OneInScene<CameraBoundsProvider>();
}

void CameraController::SetPosition(Vec2 position) {
    PlaceView(position);
    playersView = false;
    ++moves;
}

CameraView CameraController::Aim() const {
    // During a focus from x = 0 to x = 10 this gives 10 from the first frame on.
    const Vec2 position = isFocusing ? focusTarget : Vec2(Position());
    const float zoom = doingZoom.IsRunning() ? zoomTarget : LensSize();
    return {position, zoom, playersView};
}

bool CameraController::IsMoving() const {
    return isFocusing || doingZoom.IsRunning() || Velocity() != Vec2(0);
}

float CameraController::SecondsToAim() const {
    const double focusLeft = isFocusing ? focusEnds - Time::Now() : 0;
    const double zoomLeft = doingZoom.IsRunning() ? zoomEnds - Time::Now() : 0;
    // The longer one counts: 0.3 s of focus and 0.5 s of zoom give 0.5. The zero covers an end
    // time that passes before its routine has taken the last step.
    return static_cast<float>(std::max({focusLeft, zoomLeft, 0.0}));
}

void CameraController::ReturnTo(const CameraView& view, float seconds) {
    Focus(view.position, seconds);
    SmoothZoomTo(view.zoom, seconds);
    // Set last, because Focus clears it.
    playersView = view.players;
}

void CameraController::PlaceView(Vec2 position) {
    currentCamera->GetNode().SetPosition(position);
}

// This holds back the player's zooms and the following at the edges; Focus and SmoothZoomTo still
// work, so the game can move a view that the player cannot.
void CameraController::SetInteractable(bool interactable) {
    isInteractable = interactable;
    if (eventsHandlerImage) {
        eventsHandlerImage->SetRaycastTarget(interactable);
    }
}

void CameraController::Focus(Vec2 target, float duration, Callback<> onComplete) {
    dragging = false;
    isFocusing = true;
    playersView = false;
    focusTarget = target;
    focusEnds = Time::Now() + duration;
    ++moves;
    // Otherwise an interrupted glide would carry the view off the target afterwards.
    glide.Stop();
    doingFocus.Stop();
    doingFocus = Spawn(Focusing(target, duration, std::move(onComplete)));
}

// The loop ends before the curve is evaluated at its end, so the target is placed once more
// exactly. A duration of 0 skips the loop, and with it the division.
Task<> CameraController::Focusing(Vec2 target, float duration, Callback<> onComplete) {
    const Vec2 start = Position();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        PlaceView(engine::Lerp(start, target, curveFocus.Evaluate(elapsed / duration)));
        co_await engine::NextFrame();
    }
    PlaceView(target);
    // Cleared before the callback, which may begin another focus that needs the flag set.
    isFocusing = false;
    onComplete();
}

void CameraController::SetCameraLimit(const CameraLimit& limit) {
    ResetMainConfinder();
    minZoom = limit.minZoom;
    maxZoom = limit.maxZoom;
    // Limits of 4 and 8 ease the zoom to 6.
    SmoothZoomTo((minZoom + maxZoom) / 2, limitChangeSeconds);
    // The new shape is set only on arrival; set at once, it would pull the view inside before the
    // easing could take it there.
    Focus(limit.center->Position(), limitChangeSeconds,
          {this, [this, shape = limit.confinder] { confiner2D->SetShape(shape); }});
}

// The lens keeps its size here, even outside the restored limits, until something zooms.
void CameraController::ResetMainConfinder() {
    confiner2D->SetShape(baseLimit.confinder);
    minZoom = baseLimit.minZoom;
    maxZoom = baseLimit.maxZoom;
}

float CameraController::LensSize() const {
    return currentCamera->OrthographicSize();
}

float CameraController::ClampedZoom(float increment) const {
    // With limits 1 and 10 and a lens of 5, ZoomIn's 15 gives -10, held at 1, so one step goes all
    // the way in; ZoomOut's -2 gives 7.
    return engine::Clamp(LensSize() - increment, minZoom, maxZoom);
}

float CameraController::OffsetMutiply() const {
    // Limits of 2 and 10 with a lens of 4 give 0.25. The limits are those now in force, so the
    // same lens can give another value after SetCameraLimit.
    return engine::InverseLerp(minZoom, maxZoom, LensSize());
}

void CameraController::Zoom(float increment) {
    if (isInteractable) {
        // A zoom still running would overwrite this size on its next frame.
        doingZoom.Stop();
        currentCamera->SetOrthographicSize(ClampedZoom(increment));
    }
}

void CameraController::SmoothZoom(float increment) {
    if (isInteractable) {
        // The step counts from the lens as it is now, not from the running zoom's target: a second
        // ZoomOut at 6, on the way from 5 to 7, heads for 8.
        StartZoom(ClampedZoom(increment), stepZoomSeconds, engine::Ease::Linear);
    }
}

void CameraController::SmoothZoomTo(float size, float duration) {
    StartZoom(size, duration, curveFocus);
}

void CameraController::ZoomIn() {
    SmoothZoom(zoomInStep);
}

void CameraController::ZoomOut() {
    SmoothZoom(zoomOutStep);
}

void CameraController::StartZoom(float size, float duration, engine::Curve curve) {
    doingZoom.Stop();
    // A size of 0 or less only stops the running zoom, leaving the lens where it got to.
    if (size > 0) {
        zoomTarget = size;
        zoomEnds = Time::Now() + duration;
        ++moves;
        doingZoom = Spawn(Zooming(size, duration, std::move(curve)));
    }
}

Task<> CameraController::Zooming(float size, float duration, engine::Curve curve) {
    const float start = LensSize();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        currentCamera->SetOrthographicSize(engine::Lerp(start, size, curve.Evaluate(elapsed / duration)));
        co_await engine::NextFrame();
    }
    currentCamera->SetOrthographicSize(size);
}

Vec2 CameraController::PointerInViewport() const {
    return camera->ScreenToViewport(engine::Input::PointerPosition());
}

void CameraController::SmoothMove(Vec2 target, float speed) {
    // Covers a share of the distance left, so the view slows as it nears the target: at speed 2, a
    // frame of 0.02 s covers 4% of it.
    PlaceView(engine::Lerp(Vec2(currentCamera->GetNode().Position()), target, Time::Delta() * speed));
}

void CameraController::FollowTarget(Vec2 target) {
    constexpr engine::Bounds restingArea{{0.3f, 0.3f}, {0.7f, 0.7f}};
    const Vec2 pointer = PointerInViewport();
    if (isInteractable && !restingArea.Contains(pointer)) {
        // The speed grows with the pointer's distance from the middle, and faster vertically: 0.5
        // at the middle of a side edge, 0.75 at the middle of the top.
        SmoothMove(target, glm::length((pointer - 0.5f) * Vec2(1, 1.5f)));
    }
}

void CameraController::FollowBoundsEdit(Vec2 target, bool menuOpen) {
    if (!isInteractable) {
        return;
    }
    const Vec2 pointer = PointerInViewport();
    // An open menu takes the lowest quarter, where the view rests, and lifts the bottom band above
    // it: a pointer at height 0.3 moves the view only with the menu open.
    const bool overMenu = menuOpen && pointer.y < 0.25f;
    const bool atSide = pointer.x <= 0.1f || pointer.x >= 0.9f;
    const bool atTop = pointer.y > 0.85f;
    const bool atBottom = pointer.y <= (menuOpen ? 0.35f : 0.15f);
    if (overMenu || !(atSide || atTop || atBottom)) {
        // Leaving the edge restarts the wait, so brief visits do not add up.
        timeInFollowPos = 0;
        return;
    }
    if (pointer.y <= 0.5f) {
        // The target is this call's own copy, so the shift does not build up from frame to frame.
        target.y -= 5;
    }
    if (atSide && !atTop && pointer.y > (menuOpen ? 0.5f : 0.15f)) {
        target.x -= 2;
    }
    timeInFollowPos += Time::Delta();
    // With frames of 0.06 s the view starts to move on the third, at 0.18 s, so a pointer merely
    // crossing the edge does not drag it along.
    if (timeInFollowPos > edgeWaitSeconds) {
        SmoothMove(target, 0.7f * glm::length(pointer));
    }
}

} // namespace trovelle
