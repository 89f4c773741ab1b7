#pragma once

#include "engine/animation/Curve.hpp"
#include "game/presentation/camera/CameraLimit.hpp"
#include "game/presentation/camera/CameraView.hpp"
#include "game/presentation/camera/Panning.hpp"

namespace engine {
class Camera;
class CameraConfiner;
class Graphic;
class VirtualCamera;
} // namespace engine

namespace trovelle {

class CameraBoundsProvider;

/// A zoom that is known by name.
struct CameraZoomSetting {
    std::string name;
    float zoomSize = 0;

    DESCRIBED(CameraZoomSetting);
};

/// The camera of the world: the player pans and pinches it, and the game moves it.
/// A zoom is half the visible height in world units, so a smaller one is closer.
class CameraController : public Component {
public:
    /// Whether the moves of a pan are applied.
    bool CanDrag = true;
    /// Called when a pan starts and after each of its moves.
    Callback<> BeingDragged;
    Vec3 PositionBeforeBeginDrag{0};

    void Initialize(const std::string& zoomName);
    /// The zoom that Initialize set, at which a zone is first seen.
    float FirstZoom() const { return firstZoom; }

    /// Where the view is, within its limits. What is set shows from the end of the frame.
    Vec3 Position() const { return GetNode().Position(); }
    void SetPosition(Vec2 position);
    Vec2 Velocity() const { return glide.Velocity(); }
    Vec2 MoveDistanceSinceBeginDrag() const { return glm::abs(PositionBeforeBeginDrag - Position()); }
    Ref<engine::Camera> CameraBrain() const { return camera; }
    Ref<engine::VirtualCamera> CurrentCamera() const { return currentCamera; }
    Ref<engine::CameraConfiner> ConfinderCamera() const { return confiner2D; }
    Ref<CameraBoundsProvider> BoundsProvider() const;

    /// Whether the player has panned or pinched the view since the game last set it: what stands in a view of
    /// the player's own choosing is for them to bring into sight.
    bool IsPlayersView() const { return playersView; }
    /// Takes the view, or the focus now begun, as the player's own, as a pan would: for what stands in for
    /// the player's hand in trying the game.
    void TakeAsPlayersView() { playersView = true; }

    /// The view as it will be once the moves that the game has begun end: a focus's target and a zoom's size,
    /// or else the view as it is. What stands in the world can take its place for it as the move begins.
    CameraView Aim() const;
    /// Eases back to a view taken before, which is the player's again if it was theirs.
    void ReturnTo(const CameraView& view, float seconds);
    /// Whether a focus, a zoom or the glide after a pan still moves the view.
    bool IsMoving() const;
    /// How long the focus and the zoom that the game has begun still take; none once they are over.
    float SecondsToAim() const;
    /// Counts the views that the game has begun to move to, so that whoever chose one can tell whether
    /// another has been chosen since.
    uint64_t Moves() const { return moves; }

    /// Replaces a running focus, whose callback is then not called.
    void Focus(Vec2 target, float duration, Callback<> onComplete = {});
    bool IsFocusing() const { return isFocusing; }
    void SetCameraLimit(const CameraLimit& limit);
    void ResetMainConfinder();

    // Each replaces a running zoom. A positive increment goes closer; only SmoothZoomTo ignores the limits.
    void Zoom(float increment);
    void SmoothZoom(float increment);
    void SmoothZoomTo(float size, float duration);
    void ZoomIn();
    void ZoomOut();
    const std::vector<CameraZoomSetting>& AvailableZooms() const { return availableZooms; }
    /// From 0, fully zoomed in, to 1, fully out.
    float OffsetMutiply() const;

    // A dragged character or piece of furniture calls these every frame, to take the view along at its edges.
    void FollowTarget(Vec2 target);
    void FollowBoundsEdit(Vec2 target, bool menuOpen);
    void SmoothMove(Vec2 target, float speed);

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable);
    bool IsPinching() const { return isPinching; }
    void SetIsPinching(bool allowed) { isPinching = allowed; }
    void SetDraggableDirection(DragDirection direction) { draggableDirection = direction; }
    void PauseDrag() { CanDrag = false; }
    void ResumeDrag() { CanDrag = true; }
    void CancelDrag() { dragging = false; }

    /// Turns a drag that began on something else into a pan.
    void TakeDrag(engine::PointerEvent& event);
    /// Takes a drag that began on something the view does not pan from, once another finger is down, so that
    /// the two fingers still pinch; whether it took it.
    bool TakePinchingDrag(engine::PointerEvent& event);
    // The input surface calls these, and so may a thing in the world that lets the player pan from it.
    void OnBeginDrag(engine::PointerEvent& event);
    void OnDrag(engine::PointerEvent& event);
    void OnEndDrag(engine::PointerEvent& event);
    // These pass a tap on to whatever lies behind the input surface.
    void OnPointerDown(engine::PointerEvent& event) { taps.Down(event); }
    void OnPointerUp(engine::PointerEvent& event) { taps.Up(event); }
    void OnPointerClick(engine::PointerEvent& event) { taps.Click(event); }

private:
    int WakeOrder() const override { return -300; }
    void Awake() override;
    void LateUpdate() override;

    void InitializeEvents();
    void OnAnyPress(engine::PointerEvent& event);
    void OnWheel(engine::PointerEvent& event);
    void CheckPinch();

    /// Moves the view without making it the game's: a pan's moves and a focus's steps.
    void PlaceView(Vec2 position);
    float LensSize() const;
    float ClampedZoom(float increment) const;
    void StartZoom(float size, float duration, engine::Curve curve);
    Task<> Zooming(float size, float duration, engine::Curve curve);
    Task<> Focusing(Vec2 target, float duration, Callback<> onComplete);
    Vec2 PointerInViewport() const;

    Ref<engine::Graphic> eventsHandlerImage;
    Glide glide;
    float minZoom = 1;
    float maxZoom = 10;
    /// For each pixel by which two fingers move apart.
    float zoomAmout = 0.05f;
    /// For each notch of a mouse wheel, which at the pinch's rate would leap across half the range.
    float wheelZoom = 0.3f;
    float firstZoom = 0;
    /// When the running focus and zoom end, in the game's time.
    double focusEnds = 0;
    double zoomEnds = 0;
    engine::Curve curveFocus;
    DragAxis draggableAxis = DragAxis::Horizontal;
    std::vector<CameraZoomSetting> availableZooms;

    Ref<engine::Camera> camera;
    Ref<engine::VirtualCamera> currentCamera;
    Ref<engine::CameraConfiner> confiner2D;
    CameraLimit baseLimit;
    TapForwarder taps;
    DragDirection draggableDirection = DragDirection::All;
    bool isInteractable = true;
    bool isPinching = true;
    bool isFocusing = false;
    bool dragging = false;
    bool playersView = false;
    Vec2 focusTarget{0};
    float zoomTarget = 0;
    uint64_t moves = 0;
    /// The drag in progress was taken only to pinch, and ends as the other finger lifts.
    bool pinchOnly = false;
    float timeInFollowPos = 0;
    engine::Routine doingZoom;
    engine::Routine doingFocus;

    DESCRIBED(CameraController);
};

} // namespace trovelle
