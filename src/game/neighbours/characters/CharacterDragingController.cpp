/*
 * Turns touches on a character into a tap, a hold or a drag, and carries the character while it is
 * lifted. A press starts a hold, Update adds up its seconds, and LiftIdol takes over once
 * timeRequiered is reached. From then on DragMovement pulls the node along each frame, until Drop
 * places it and EndLift gives the HUD back. The lift alone does not set the shared dragged
 * reference; the first OnDrag after it does, and that decides whether OnPointerUp or OnEndDrag
 * makes the drop.
 */
#include "game/neighbours/characters/CharacterDragingController.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/neighbours/characters/IdolOptionsController.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/shell/town/EventsManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

using engine::Input;

/// In world units: a finger that strays further has let go.
constexpr float holdReach = 1.4f;
// With the default 0.6 seconds of holding, the fill passes 0.2 after 0.28 seconds, so a quick tap
// shows no ring and plays no sound.
constexpr float fillThatShowsRing = 0.2f;
// Counted from zero with the default 0.6 seconds, the fill reaches 0.5 after 0.4 seconds; a press
// held longer no longer opens the menu as a tap.
constexpr float longestFillOfATap = 0.5f;
// A frame of 0.02 seconds covers a fifth of the remaining way; from 0.1 seconds on, a frame covers
// all of it.
constexpr float followsPerSecond = 10;

Global<Ref<CharacterDragingController>> dragged;
Global<Ref<engine::PointerEvent>> backupEventData;

Vec2 ToWorld(Vec2 screenPoint) {
    return engine::Camera::Main()->ScreenToWorld(screenPoint);
}

} // namespace

DESCRIBE(CharacterDragingController, BaseCharacterInteraction) {
    type.Field("fillImage", &CharacterDragingController::fillImage).Required();
    type.Field("mainActivity", &CharacterDragingController::mainActivity).Required();
    type.Field("gridSize", &CharacterDragingController::gridSize);
    type.Field("placeableType", &CharacterDragingController::placeableType);
    type.Field("timeRequiered", &CharacterDragingController::timeRequiered);
}

bool CharacterDragingController::IsDragging() {
    return bool(*dragged);
}

void CharacterDragingController::Awake() {
    BaseCharacterInteraction::Awake();
    // Only the size matters until the first placement: the search for a free cell takes this area
    // as its shape.
    itemArea = Footprint(Vec3i(0), gridSize);
    mainActivity->Init(this);
    optionsController = GetComponentInChildren<IdolOptionsController>(engine::Inactive::Include);
    // While the menu is open timeHeld stands at timeRequiered, so the next hold lifts without the
    // wait; with it closed, the count starts from zero.
    optionsController->onToggleMoveOptions.Add(this, &CharacterDragingController::ToggleOptionMove);
    PlaceableDecorationItemController::onPlaceableRemoved->Add(this,
                                                               &CharacterDragingController::StandUpFrom);
}

void CharacterDragingController::OnDisable() {
    isBeingHeld = false;
    // The finger's release will not reach it any more.
    if (isGrabbed && MirelGameManager::MainHud()) {
        // Ends the lift without placing the character. EndLift calls the HUD, hence the check that
        // there still is one.
        EndLift();
    }
}

void CharacterDragingController::OnDestroy() {
    // Cells and spot would otherwise stay taken by a character that is gone.
    claim.Release();
    FreeSpot();
}

bool CharacterDragingController::IsInteractable() const {
    return !DecorationManager::Instance()->IsEditingModeOn() && !IsDragging() && Input::TouchCount() < 2 &&
           MirelTutorialController::AllBlocksFinished();
}

void CharacterDragingController::OnPointerDown(engine::PointerEvent& event) {
    if (IsInteractable()) {
        *backupEventData = event;
        isBeingHeld = true;
        lastPointerPosition = event.position;
        // HideRing leaves the old fill in place, so each press has to clear it before OnTap judges
        // by it.
        fillImage->SetFillAmount(0);
    }
}

void CharacterDragingController::OnDrag(engine::PointerEvent& event) {
    *backupEventData = event;
    lastPointerPosition = event.position;
    if (isGrabbed) {
        *dragged = this;
        onDragCharacter->Raise(true);
    } else if (MirelGameManager::CameraController()->TakePinchingDrag(event)) {
        CancelHold();
    } else if (isBeingHeld &&
               glm::distance(ToWorld(event.position), Vec2(GetNode().Position())) > holdReach) {
        // The finger has left the character, but the view stays: what begins on someone never pans.
        CancelHold();
    }
}

void CharacterDragingController::OnPointerUp(engine::PointerEvent& /*event*/) {
    // Lifted, but the finger never moved: the drop happens here. After a drag it is left to
    // OnEndDrag.
    if (isGrabbed && !IsDragging()) {
        Drop();
    }
    CancelHold();
}

void CharacterDragingController::OnEndDrag(engine::PointerEvent& /*event*/) {
    if (isGrabbed) {
        Drop();
    }
}

void CharacterDragingController::OnPointerClick(engine::PointerEvent& /*event*/) {
    if (IsInteractable()) {
        OnTap();
    }
}

void CharacterDragingController::OnTap() {
    MirelGameManager::CameraController()->Focus(Vec2(GetNode().Position()) + Vec2(0, 0.5f), 0.25f);
    // The fill still tells how long the press lasted, even if the release has already hidden the
    // ring and reset timeHeld.
    if (fillImage->FillAmount() <= longestFillOfATap) {
        optionsController->OpenMoveMenu();
    }
}

void CharacterDragingController::ForceBeginLift() {
    const Ref<engine::PointerEvent> event = *backupEventData;
    if (!event) {
        return;
    }
    // The full time counts as already held, so the next Update with one finger down lifts it,
    // provided that OnPointerDown accepts the press.
    timeHeld = timeRequiered;
    OnPointerDown(*event);
    event->HandDragTo(GetNode());
    StartRoutine(ReleaseWhenLifted());
}

// Watches the input itself rather than waiting for a pointer event. If OnEndDrag has already
// dropped the character, isGrabbed is false and only the hold is cleared.
Task<> CharacterDragingController::ReleaseWhenLifted() {
    co_await engine::While(Input::Held);
    if (isGrabbed) {
        Drop();
    }
    CancelHold();
}

void CharacterDragingController::Update() {
    if (isGrabbed) {
        DragMovement();
    } else if (isBeingHeld) {
        CheckForHeldIdol();
    }
}

void CharacterDragingController::CheckForHeldIdol() {
    if (Input::TouchCount() >= 2) {
        // Comes before CancelHold, which sets timeHeld by whether the menu is open.
        optionsController->CloseMoveMenu();
        CancelHold();
        return;
    }
    if (Input::TouchCount() == 0 || DecorationManager::Instance()->IsEditingModeOn()) {
        return;
    }
    timeHeld += engine::Time::Delta();
    // The first third of the time leaves the ring empty. With 0.6 seconds, 0.1 gives a negative
    // amount that is clamped to 0, 0.4 gives a half, and 0.6 a full ring.
    const float quietSeconds = timeRequiered / 3;
    HoldIdol((timeHeld - quietSeconds) / (timeRequiered - quietSeconds));
    if (timeHeld >= timeRequiered) {
        LiftIdol();
    }
}

void CharacterDragingController::HoldIdol(float amount) {
    // The sound's id also marks the ring as shown, so that both start once per hold.
    if (amount > fillThatShowsRing && !idHoldingFx) {
        fillImage->GetNode().Parent()->SetActive(true);
        idHoldingFx = Zelt::AudioManager()->PlaySoundWithCallback("SFX_Tap");
    }
    fillImage->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

void CharacterDragingController::CancelHold() {
    isBeingHeld = false;
    ToggleOptionMove(optionsController->AreOptionsOpen());
    HideRing();
}

void CharacterDragingController::HideRing() {
    fillImage->GetNode().Parent()->SetActive(false);
    // Emptying the id lets the next hold start its sound again, and makes a second call harmless.
    if (const auto sound = std::exchange(idHoldingFx, std::nullopt)) {
        Zelt::AudioManager()->StopAdaptiveSound(*sound, 0);
    }
}

void CharacterDragingController::LiftIdol() {
    Log::Info("LIft idol");
    isGrabbed = true;
    // Opened before CancelHold, which then reads the menu's state into timeHeld.
    optionsController->OpenMoveMenu();
    CancelHold();
    // Taken before Detach, while the node still hangs from its seat. The spot itself stays taken
    // during the drag; placing the character gives it up.
    currentPos = isOnFurniture ? SeatPoint() : Feet();
    // Makes the first Move check the place even if it is close to the last one of an earlier drag.
    prevPositionCheck.reset();
    // Its own cells must count as free, or it could not be put back where it stood.
    claim.Release();
    CheckRoomInPos(currentPos);

    engine::Tween::CancelAll(GetNode());
    Detach();
    SetSorting("Fore", 1);
    mainActivity->SetAnimation("Carried");
    PlaySound("SFX_Drop");
    MirelGameManager::MainHud()->DisableInteraction();
    onSelect.Raise();
    EventsManager::Instance()->OnItemSelected.Raise();
    if (currentRoom) {
        DecorationManager::Instance()->SetCurrentRoom(currentRoom);
    }
}

void CharacterDragingController::DragMovement() {
    const auto decorations = DecorationManager::Instance();
    // Until the finger moves it hangs over its own place, so that letting go puts it back.
    if (*dragged == this) {
        currentPos = ToWorld(lastPointerPosition) + Vec2(decorations->CellOffsetPos());
    }
    // The position stands for the feet, so the node goes 0.25 above it, and higher still by the
    // offset for carrying.
    const Vec2 raised = currentPos - toFeet + Vec2(0, decorations->CharacterOffset());
    const float share = std::min(1.0f, engine::Time::Delta() * followsPerSecond);
    GetNode().SetPosition(glm::mix(Vec2(GetNode().Position()), raised, share));
    Move(currentPos);
    // The view would slide a seat away from under the finger, or the room while the finger still rests.
    if (*dragged == this && !prevInteraction) {
        MirelGameManager::CameraController()->FollowTarget(raised);
    }
}

void CharacterDragingController::Drop() {
    // The node trails behind the finger. OnPlace may search for a free cell from Feet(), which
    // reads the node, so it must first be brought to the exact point.
    GetNode().SetPosition(currentPos - toFeet);
    OnPlace(currentPos);
    EndLift();
}

void CharacterDragingController::EndLift() {
    isGrabbed = false;
    mainActivity->SetAnimation("Idle-neutral");
    // A lift that never became a drag has not set this, and another character's drag must not be
    // cleared.
    if (*dragged == this) {
        *dragged = nullptr;
    }
    onDragCharacter->Raise(false);
    MirelGameManager::MainHud()->EnableInteraction();
    onDeselect.Raise();
    EventsManager::Instance()->OnItemDeselected.Raise();
}

} // namespace trovelle
