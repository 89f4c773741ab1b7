/*
 * Turns a shot, a focus or a return into a pose of field of view, position and rotation, then
 * applies it at once through Move or over time through DoMoveSmoothly. Both go through Apply,
 * which stops the glide and clamps the position when bounds are in force. Panning and gliding add
 * their steps through the same SetPosition and stand aside while the tween runs. Initialize
 * supplies the settings and movement bounds that this clamping relies on.
 */
#include "game/presentation/camera/zones/CameraDrag.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/input/EventTrigger.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Time.hpp"
#include "game/narrative/controllers/NActivityController.hpp"
#include "game/narrative/scenes/NSceneController.hpp"
#include "game/narrative/scenes/NSceneManager.hpp"

namespace trovelle {
namespace {

/// A focus with a narrower field of view than this means to keep the present one.
constexpr float narrowestFovDegrees = 0.1f;

} // namespace

DESCRIBE(CameraDrag, Component) {
    type.Field("eventsHandlerImage", &CameraDrag::eventsHandlerImage);
    type.Field("glide", &CameraDrag::glide);
    type.Field("onDrag", &CameraDrag::onDrag);
    type.Method("Initialize", &CameraDrag::Initialize);
    // Focus is overloaded, so the cast picks the form that takes settings and a target.
    type.Method("Focus",
                static_cast<void (CameraDrag::*)(const FocusSettings&, Vec2, bool)>(&CameraDrag::Focus));
    type.Method("ResetToStateBeforeFocus", &CameraDrag::ResetToStateBeforeFocus);
    type.Method("Setup", &CameraDrag::Setup);
    type.Method("ResetStateWithoutMove", &CameraDrag::ResetStateWithoutMove);
    type.Method("SetDraggableDirection", &CameraDrag::SetDraggableDirection);
}

void CameraDrag::Awake() {
    if (!eventsHandlerImage) {
        // With nothing to receive pointer events there is no panning, though the game can still
        // move the camera.
        draggableDirection = DragDirection::None;
        return;
    }
    const auto surface = eventsHandlerImage->GetOrAddComponent<engine::EventTrigger>();
    surface->seeThrough = true;
    surface->onPointerDown.Add(this, [this](engine::PointerEvent& event) { taps.Down(event); });
    surface->onPointerUp.Add(this, [this](engine::PointerEvent& event) { taps.Up(event); });
    surface->onPointerClick.Add(this, [this](engine::PointerEvent& event) { taps.Click(event); });
    surface->onBeginDrag.Add(this, &CameraDrag::OnBeginDrag);
    surface->onDrag.Add(this, &CameraDrag::OnDrag);
    surface->onEndDrag.Add(this, &CameraDrag::OnEndDrag);
}

void CameraDrag::Initialize(const CameraSettings& shot) {
    settings = shot;
    // The node is placed directly, as SetPosition would clamp to the previous shot's bounds. Its z
    // must be in place before SetFOV, which measures the distance to the world's plane from it.
    GetNode().SetPosition(shot.position);
    SetFOV(shot.fov);
    // Computed after position and field of view are set, because the size of the view depends on
    // both.
    movementBounds = shot.GetBoundsForCamera(*this);
    // Asked before Move below, which cancels the tween and so would hide that a move was under
    // way.
    if (Moving()) {
        SetProcessingFocus(false);
    }
    const auto scene = NSceneManager::CurrentScene();
    const auto focused = scene ? scene->FocusedActivity() : nullptr;
    Move({shot.fov,
          {focused ? focused->GetNode().Position().x : shot.position.x, shot.position.y},
          shot.rotation});
}

void CameraDrag::Focus(Ref<NActivityController> activity, bool modifyProcessing) {
    lastFocusedActivity = activity;
    Focus(activity->Data()->FocusSettings(), activity->GetNode().Position(), modifyProcessing);
}

void CameraDrag::Focus(const FocusSettings& focus, Vec2 target, bool modifyProcessing) {
    Move(BeginFocus(focus, target, modifyProcessing));
}

void CameraDrag::FocusSmoothly(Ref<NActivityController> activity, bool modifyProcessing,
                               Callback<> onFinish) {
    lastFocusedActivity = activity;
    const FocusSettings& focus = activity->Data()->FocusSettings();
    FocusOn(BeginFocus(focus, activity->GetNode().Position(), modifyProcessing), focus, std::move(onFinish));
}

void CameraDrag::FocusSmoothly(Vec2 target, const FocusSettings& focus, bool modifyProcessing,
                               Callback<> onFinish) {
    Pose pose = BeginFocus(focus, target, modifyProcessing);
    // Replaces the field of view chosen by BeginFocus, since here it is a difference: 40 narrowed
    // by 15 gives 25, while 40 narrowed by 40 leaves 0, below the limit, and so keeps 40.
    pose.fov = fov - focus.fov < narrowestFovDegrees ? fov : fov - focus.fov;
    FocusOn(pose, focus, std::move(onFinish));
}

CameraDrag::Pose CameraDrag::BeginFocus(const FocusSettings& focus, Vec2 target, bool modifyProcessing) {
    // The position to return to has to be stored before the caller moves the camera.
    Setup();
    if (modifyProcessing) {
        SetProcessingFocus(true);
    }
    // Where the axis mask is 0 the camera keeps its present coordinate, and where it is 1 it takes
    // the target's plus the offset. With a mask of (1, 0) it moves sideways only.
    return {std::abs(focus.fov) < narrowestFovDegrees ? fov : focus.fov,
            glm::mix(Vec2(Position()), target + focus.PositionOffset(), Vec2(AxisMask(focus.positionAxis))),
            focus.Rotation()};
}

void CameraDrag::FocusOn(const Pose& pose, const FocusSettings& focus, Callback<> onFinish) {
    // Set before the tween starts, so that Focusing() and ResettingFocus() tell the two kinds of
    // move apart.
    isReturning = false;
    const auto curve = focus.useTimeCurveModifierFromCameraData ? engine::Curve(focus.TimeEaseModifier())
                                                                : focus.timeCurveModifier;
    DoMoveSmoothly(pose, focus.Time(), curve, std::move(onFinish));
}

void CameraDrag::ResetToStateBeforeFocus(std::optional<FocusAxis> axes) {
    SetProcessingFocus(false);
    Move(PoseBeforeFocus(axes));
}

// Unlike the immediate return, this one keeps the processing flag until the tween completes. The
// flag is cleared before onFinish runs, so the callback already sees the focus as ended.
void CameraDrag::ResetToStateBeforeFocusSmoothly(std::optional<FocusAxis> axes, Callback<> onFinish) {
    isReturning = true;
    DoMoveSmoothly(PoseBeforeFocus(axes), settings.focusTime, settings.focusTimeEaseModifier,
                   {this, [this, onFinish] {
                        SetProcessingFocus(false);
                        onFinish();
                    }});
}

CameraDrag::Pose CameraDrag::PoseBeforeFocus(std::optional<FocusAxis> axes) const {
    const FocusAxis usual = lastFocusedActivity
                                ? lastFocusedActivity->Data()->FocusSettings().positionResetAxis
                                : FocusAxis::Everything;
    // Only the position comes from before the focus; field of view and rotation are those of the
    // shot. Axes outside the mask stay where the camera is now.
    return {settings.fov, glm::mix(Position(), positionBeforeFocus, AxisMask(axes.value_or(usual))),
            settings.rotation};
}

void CameraDrag::Move(const Pose& pose) {
    // A tween left running would overwrite this pose at its next step.
    smoothMovementTween.Cancel();
    Apply(pose);
}

void CameraDrag::DoMoveSmoothly(const Pose& target, float seconds, engine::Curve curve, Callback<> onFinish) {
    smoothMovementTween.Cancel();
    // The start is captured by value, so each step blends from the same fixed pose and not from
    // the one the last step left. At a share of 0.5, a field of view going from 40 to 30 is 35; a
    // curve that rises above 1 overshoots the target.
    const Pose start{fov, Position(), Rotation()};
    const auto step = [this, start, target, curve](float time) {
        using engine::LerpUnclamped;
        const float share = curve.Evaluate(time);
        Apply({LerpUnclamped(start.fov, target.fov, share),
               LerpUnclamped(start.position, target.position, share),
               LerpUnclamped(start.rotation, target.rotation, share)});
    };
    smoothMovementTween = engine::Tween::Value(this, 0, 1, seconds, step).OnComplete(std::move(onFinish));
}

void CameraDrag::Apply(const Pose& pose) {
    glide.Stop();
    SetFOV(pose.fov);
    // A pose has no depth, so the camera keeps its present z.
    SetPosition(Vec3(pose.position, Position().z));
    GetNode().SetRotation(pose.rotation);
}

void CameraDrag::SetProcessingFocus(bool processing) {
    // Stores the new value and logs only a real change. The flag is for callers to query: panning
    // here is held back by Moving(), not by it.
    if (std::exchange(processingFocus, processing) != processing) {
        Log::Error("Processing Focus Changed to {}", engine::ToText(processing));
    }
}

void CameraDrag::SetFOV(float degrees) {
    fov = degrees;
    // The camera is orthographic, so the angle is turned into the half height it would see at the
    // world's plane. This uses the node's present z and the current settings.
    GetComponent<engine::Camera>()->SetOrthographicSize(settings.HalfHeightSeen(Position().z, fov));
}

void CameraDrag::SetPosition(Vec3 position) {
    // A shot whose front bounds have no width or no height counts as unbounded, and the position
    // then passes unchanged.
    const bool isBound = restrictPositionInsideBounds && settings.HasSetBounds();
    GetNode().SetPosition(isBound ? CameraSettings::GetClampedPosition(position, movementBounds) : position);
}

void CameraDrag::SetRestrictPositionInsideBounds(bool restrict) {
    restrictPositionInsideBounds = restrict;
    if (!restrict) {
        draggableDirection = DragDirection::None;
    }
}

void CameraDrag::OnBeginDrag(engine::PointerEvent& /*event*/) {
    if (Moving() || draggableDirection == DragDirection::None) {
        return;
    }
    // Reached only once the pan is accepted, so a drag turned away above leaves the taps as they
    // were.
    taps.Forget();
    positionBeforeBeginDrag = Position();
    dragging = true;
    onDrag.Raise();
}

void CameraDrag::OnDrag(engine::PointerEvent& event) {
    const auto pan = PanOf(event.delta, settings.draggableAxis, draggableDirection);
    if (pan && !Moving()) {
        // The camera moves against the finger, so the world appears to follow it: at 0.01 units
        // per pixel, a pan of 30 pixels to the right moves the camera 0.3 units to the left.
        SetPosition(Position() - Vec3(*pan * GetComponent<engine::Camera>()->UnitsPerPixel(), 0));
        onDrag.Raise();
    }
}

void CameraDrag::LateUpdate() {
    // The tween owns the position while it runs, and a frame in which no real time passed takes no
    // step. Going through SetPosition keeps the glide within the bounds too.
    if (!Moving() && engine::Time::RealDelta() > 0) {
        SetPosition(Position() + Vec3(glide.Step(Position(), dragging, engine::Time::RealDelta()), 0));
    }
}

} // namespace trovelle
