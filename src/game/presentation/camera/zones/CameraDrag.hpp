#pragma once

#include "engine/animation/Tween.hpp"
#include "engine/scene/AuthoredEvent.hpp"
#include "game/Common.hpp"
#include "game/narrative/catalogue/FocusSettings.hpp"
#include "game/presentation/camera/zones/CameraSettings.hpp"

namespace trovelle {

class NActivityController;

/// The camera of narrative scenes: panned with one finger within its shot's bounds, and moved to an activity
/// and back by the game.
class CameraDrag : public Component {
public:
    /// Applies a shot, and starts at the scene's focused activity if it has one.
    void Initialize(const CameraSettings& shot);
    const CameraSettings& Settings() const { return settings; }
    /// Remembers the present position as the one to return to.
    void Setup() { positionBeforeFocus = Position(); }

    void Focus(Ref<NActivityController> activity, bool modifyProcessing);
    void Focus(const FocusSettings& focus, Vec2 target, bool modifyProcessing);
    void FocusSmoothly(Ref<NActivityController> activity, bool modifyProcessing, Callback<> onFinish);
    /// Here the focus's field of view is the amount by which to narrow the present one.
    void FocusSmoothly(Vec2 target, const FocusSettings& focus, bool modifyProcessing, Callback<> onFinish);
    // Without axes, those of the last focused activity are reset.
    void ResetToStateBeforeFocus(std::optional<FocusAxis> axes = {});
    void ResetToStateBeforeFocusSmoothly(std::optional<FocusAxis> axes, Callback<> onFinish);
    void ResetStateWithoutMove() { SetProcessingFocus(false); }

    bool Dragging() const { return dragging && draggableDirection != DragDirection::None; }
    bool Moving() const { return smoothMovementTween.IsRunning(); }
    bool Focusing() const { return Moving() && !isReturning; }
    bool ResettingFocus() const { return Moving() && isReturning; }
    bool ProcessingFocus() const { return processingFocus; }
    void SetProcessingFocus(bool processing);

    float FOV() const { return fov; }
    void SetFOV(float degrees);
    Vec3 Position() const { return GetNode().Position(); }
    void SetPosition(Vec3 position);
    Vec3 Rotation() const { return GetNode().Rotation(); }
    /// Lifting the restriction also stops panning, which restoring it does not undo.
    void SetRestrictPositionInsideBounds(bool restrict);
    void SetDraggableDirection(DragDirection direction) { draggableDirection = direction; }
    Vec2 MoveDistanceSinceBeginDrag() const { return glm::abs(Position() - positionBeforeBeginDrag); }

    void OnBeginDrag(engine::PointerEvent& event);
    void OnDrag(engine::PointerEvent& event);
    void OnEndDrag(engine::PointerEvent& /*event*/) { dragging = false; }

    /// Raised when a pan starts and after each of its moves.
    engine::AuthoredEvent<> onDrag;

private:
    struct Pose {
        float fov = 0;
        Vec2 position{0};
        Vec3 rotation{0};
    };

    void Awake() override;
    void LateUpdate() override;
    Pose BeginFocus(const FocusSettings& focus, Vec2 target, bool modifyProcessing);
    Pose PoseBeforeFocus(std::optional<FocusAxis> axes) const;
    void Apply(const Pose& pose);
    void Move(const Pose& pose);
    void FocusOn(const Pose& pose, const FocusSettings& focus, Callback<> onFinish);
    void DoMoveSmoothly(const Pose& target, float seconds, engine::Curve curve, Callback<> onFinish);

    Ref<Node> eventsHandlerImage;
    Glide glide;

    CameraSettings settings;
    float fov = CameraSettings().fov;
    engine::Bounds movementBounds;
    bool restrictPositionInsideBounds = true;
    DragDirection draggableDirection = DragDirection::All;
    TapForwarder taps;
    bool dragging = false;
    Vec3 positionBeforeBeginDrag{0};
    engine::Tween smoothMovementTween;
    bool isReturning = false;
    bool processingFocus = false;
    Vec3 positionBeforeFocus{0};
    Ref<NActivityController> lastFocusedActivity;

    DESCRIBED(CameraDrag);
};

} // namespace trovelle
