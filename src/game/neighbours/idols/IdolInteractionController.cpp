/*
 * Moves an idol between a room's floor, a furniture spot and the outdoors, and keeps its record in
 * step with where it stands. A jump onto furniture ends in a handover: the furniture spawns a pose
 * on the same record, and this node is destroyed. A jump to free space places the idol on a cell
 * first and then plays the way there from the old position. Both run through TakeOff, Jumping and
 * Land, and isJumping refuses a second jump or a tap until the landing.
 */
#include "game/neighbours/idols/IdolInteractionController.hpp"

#include <numbers>
#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Time.hpp"
#include "game/dressing/data/DressVisualData.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/neighbours/characters/IdolOptionsController.hpp"
#include "game/neighbours/idols/IdolFurnitureActivityController.hpp"
#include "game/neighbours/idols/InteractionFurniture.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

using engine::Seconds;
using engine::Tween;

constexpr float jumpHeight = 3;
constexpr float jumpSeconds = 0.5f;
constexpr Vec2 focusOffset{0, 1.5f};
constexpr float focusSeconds = 0.25f;

/// Wider means away from 0, whichever way it is mirrored.
Vec3 Deformed(Vec3 scale, float wider, float taller) {
    // With a scale of (-1, 1, 1), 0.2 wider and -0.2 taller gives (-1.2, 0.8, 1), so a mirrored
    // idol widens as an unmirrored one does.
    return scale + Vec3(scale.x < 0 ? -wider : wider, taller, 0);
}

} // namespace

DESCRIBE(IdolInteractionController, CharacterDragingController) {
    type.Field("idolData", &IdolInteractionController::idolData);
    type.Field("look", &IdolInteractionController::look);
    type.Method("ChangeInteraction", &IdolInteractionController::ChangeInteraction);
    type.Method("JumpToFreeSpace", &IdolInteractionController::JumpToFreeSpace);
    type.Method("SetAnimation", &IdolInteractionController::SetAnimation);
}

DESCRIBE(IdolActivityData, NCharacterActivityData) {}

DESCRIBE(IdolOutsitePosition, Component) {}

void IdolInteractionController::Awake() {
    // Every copy of a template needs a record of its own.
    idolData = std::make_shared<trovelle::IdolData>(idolData ? *idolData : trovelle::IdolData());
    CharacterDragingController::Awake();
    if (look) {
        mainActivity->LoadVisualConfiguration(look);
    }
}

void IdolInteractionController::Start() {
    PlaceWhenReady();
}

void IdolInteractionController::OnDisable() {
    // The exchange lets this act only when a jump was on, and clears the flag even if there is no
    // HUD to give input back to.
    CharacterDragingController::OnDisable();
    // Its jump has just been cut short.
    if (std::exchange(isJumping, false) && MirelGameManager::MainHud()) {
        MirelGameManager::MainHud()->EnableInteraction();
    }
}

Ref<IdolFurnitureActivityController> IdolInteractionController::IdolActivityController() const {
    return GetComponent<IdolFurnitureActivityController>();
}

void IdolInteractionController::ChangeInteraction(bool draggable) {
    canDrag = draggable;
    Log::Info("SET INTERACTION {}", draggable);
}

void IdolInteractionController::SetAnimation(const std::string& state) {
    mainActivity->SetAnimation(state);
}

void IdolInteractionController::SetCurrentRoom(Ref<EditableRoom> room) {
    CharacterDragingController::SetCurrentRoom(room);
    // The order comes from the cell under the feet, so the idol must already stand where it
    // belongs. The room must not be empty.
    SetSorting("Furniture", room->SortingOrderOf(room->CellAt(Feet())));
    // A pose is left out because it hangs from its furniture's anchor, and a new parent would take
    // it off.
    if (!IdolActivityController()) {
        room->SetPlaceableParent(GetNode(), PlaceableType::Floor);
    }
}

void IdolInteractionController::OnPointerClick(engine::PointerEvent& /*event*/) {
    OnTapEvent.Raise();
    if (IsInteractable()) {
        OnTap();
    } else {
        // Being at work and editing mode also refuse a tap but are not logged, so three times
        // false here means one of those two.
        Log::Info("No interatable {} {} || {}", IsDragging(), !canDrag, isJumping);
    }
}

bool IdolInteractionController::IsInteractable() const {
    // Both are needed: the flag alone does not make an idol busy, as GiveWayToPose sets it before
    // there is a pose.
    const bool isAtWork = IdolActivityController() && idolData->isAtStation;
    return canDrag && !isJumping && !isAtWork && !IsDragging() &&
           !DecorationManager::Instance()->IsEditingModeOn();
}

void IdolInteractionController::CheckForHeldIdol() {
    if (!idolData->isOutside) {
        CharacterDragingController::CheckForHeldIdol();
    }
}

void IdolInteractionController::LiftIdol() {
    if (!IdolActivityController()) {
        CharacterDragingController::LiftIdol();
    }
}

void IdolInteractionController::OnPlace(Vec2 point) {
    CharacterDragingController::OnPlace(point);
    // Read after the base has run, so that the record gets whatever position the placing ended
    // with.
    idolData->SetPosition(GetNode().Position());
}

void IdolInteractionController::PlaceWhenReady() {
    // An idol indoors with an activity in its record is left alone here, and one outside stays
    // where it is when the scene has no marker.
    if (!idolData->isOutside) {
        if (!IsOnFurniture()) {
            CharacterDragingController::PlaceWhenReady();
        }
    } else if (const auto marker = engine::FindInScene<IdolOutsitePosition>()) {
        PlaceOutdoors(marker->Position());
        idolData->SetPosition(GetNode().Position());
        Log::Info("IDOL Tutorial pos ({}, {})", GetNode().Position().x, GetNode().Position().y);
        trovelle::IdolData::Save();
    }
}

bool IdolInteractionController::CheckFurniture(Vec2 point) {
    // Taken off the station before the base looks for furniture, so that a drop on bare floor does
    // not leave the idol marked as at work.
    idolData->MoveAtStation(false);
    return CharacterDragingController::CheckFurniture(point);
}

void IdolInteractionController::UpdatePosition() {
    // Position and station flag are both brought up to date before the one Save that writes them.
    idolData->SetPosition(GetNode().Position());
    CheckFurniture(Feet());
    trovelle::IdolData::Save();
}

void IdolInteractionController::PlaceVFX(Vec2 point) {
    // JumpToFreeSpace places the idol before it jumps, and the effect would show at the landing
    // cell too early. JumpingToCell calls this again once Land has cleared the flag.
    if (!isJumping) {
        CharacterDragingController::PlaceVFX(point);
    }
}

void IdolInteractionController::MoveToFurniture(Ref<InteractionFurniture> furniture) {
    if (isJumping) {
        return;
    }
    Log::Info("Move to furniture");
    // Claimed before the jump starts, so that IsAvailable turns other idols away during the
    // flight. GenerateActivity lifts the claim.
    furniture->TakePlace();
    GetOffFurniture();
    StartRoutine(JumpingToFurniture(furniture));
}

Task<> IdolInteractionController::JumpingToFurniture(Ref<InteractionFurniture> furniture) {
    TakeOff();
    // The target is read once, at take-off; furniture that moves during the jump is not followed.
    co_await Jumping(furniture->PlacePosition()->Position());
    // Must come before the handover, as it points the camera at this node, which GiveWayToPose
    // destroys.
    Land();
    // The furniture is tested again because it may have gone during the jump. Then, or when it has
    // no pose for an idol, the idol goes to a free cell instead.
    if (furniture && GiveWayToPose(*furniture, true)) {
        DecorationManager::Instance()->SetCurrentRoom(furniture->CurrentRoom());
        onEndJumpEvent.Raise();
    } else {
        PlaceOnAvailableCell(false, false);
    }
}

Ref<Node> IdolInteractionController::InstantMoveToFurniture(Ref<InteractionFurniture> furniture) {
    return GiveWayToPose(*furniture, false);
}

Ref<Node> IdolInteractionController::GiveWayToPose(InteractionFurniture& furniture, bool fromRequest) {
    // GenerateActivity puts the pose at the recorded position and picks the nearest spot from
    // there, so this has to be current first.
    idolData->SetPosition(GetNode().Position());
    // Set before the pose is made, because InitStation reads it to tell whether there is work to
    // do. The old value is kept for the case that no pose comes.
    const bool wasAtStation = std::exchange(idolData->isAtStation, true);
    const auto pose = furniture.GenerateActivity(idolData, fromRequest);
    if (!pose) {
        idolData->MoveAtStation(wasAtStation);
        return nullptr;
    }
    // The record ends at the furniture's first spot, even if the pose took another one.
    idolData->SetPosition(furniture.PlacePosition()->Position());
    trovelle::IdolData::Save();
    // The room's area is cleared while the node still exists.
    ClearRoomArea();
    GetNode().Destroy();
    return pose;
}

void IdolInteractionController::GetOffFurniture() {
    isOnFurniture = false;
    // IsOnFurniture goes by this text, so emptying it is what takes the idol off in the record.
    idolData->SetActivity("");
    idolData->MoveAtStation(false);
    // A pose is not replaced on the way down: the same node frees its spot, stands its body up and
    // is then detached.
    if (const auto pose = IdolActivityController()) {
        pose->LeaveFurniture();
        pose->CharacterDress()->SetPosse(CharacterPose::Stand);
        pose->CharacterDress()->GetNode().SetLocalPosition(toFeet);
        pose->SetOrientation(CharacterOrientation::FrontRight);
        SetAnimation("Idle-neutral");
        Detach();
    }
}

void IdolInteractionController::JumpToFreeSpace() {
    if (isJumping) {
        return;
    }
    // Kept before anything moves the idol, as the jump has to begin where it was seen last.
    const Vec3 start = GetNode().Position();
    GetOffFurniture();
    // Raised before the placing so that PlaceVFX stays silent, and lowered again below if no cell
    // is free.
    isJumping = true;
    if (PlaceOnAvailableCell(false, false)) {
        StartRoutine(JumpingToCell(start));
    } else {
        Log::Info("Removed idol");
        isJumping = false;
        PlaceOutdoors(Feet());
    }
}

// It has been placed already, and jumps there from where it was.
Task<> IdolInteractionController::JumpingToCell(Vec3 start) {
    // Parent, position and order are what the placing has just set. TakeOff detaches the idol and
    // changes its sorting, so they are kept here and put back after the landing.
    const Ref<Node> parent = GetNode().Parent();
    const Vec3 end = GetNode().Position();
    const int order = GetComponent<engine::SortingGroup>()->SortingOrder();
    TakeOff();
    GetNode().SetPosition(start);
    co_await Jumping(end);
    Land();
    PlaceVFX(Feet());
    SetSorting("Furniture", order);
    GetNode().SetParent(parent);
}

void IdolInteractionController::TakeOff() {
    isJumping = true;
    optionsController->CloseMoveMenu();
    Detach();
    SetSorting("Fore", 1);
    MirelGameManager::MainHud()->DisableInteraction();
}

Task<> IdolInteractionController::Jumping(Vec3 end) {
    const Vec3 start = GetNode().Position();
    // Each deformation starts from this scale and not from the current one, so they do not add up
    // and the last tween restores it exactly.
    const Vec3 scale = GetNode().LocalScale();
    co_await Tween::Scale(GetNode(), Deformed(scale, 0.2f, -0.2f), 0.2f);
    // Not awaited: the stretch takes 0.2 seconds, but flight begins after 0.1, so its second half
    // plays in the air.
    Tween::Scale(GetNode(), Deformed(scale, -0.2f, 0.1f), 0.2f);
    PlaySound("SFX_Jump");
    co_await Seconds(0.1);

    for (float elapsed = 0; elapsed <= jumpSeconds; elapsed += engine::Time::Delta()) {
        const float share = elapsed / jumpSeconds;
        // Half a sine wave: 0 at both ends, about 2.12 after 0.125 seconds and the full 3 at 0.25.
        const float height = jumpHeight * std::sin(std::numbers::pi_v<float> * share);
        GetNode().SetPosition(glm::mix(start, end, share) + Vec3(0, height, 0));
        co_await engine::NextFrame();
    }
    // The last frame of the loop usually falls short of the end, so the exact place is set here.
    GetNode().SetPosition(end);
    co_await Tween::Scale(GetNode(), Deformed(scale, 0.1f, -0.2f), 0.2f);
    co_await Tween::Scale(GetNode(), scale, 0.1f);
}

void IdolInteractionController::Land() {
    isJumping = false;
    MirelGameManager::MainHud()->EnableInteraction();
    MirelGameManager::CameraController()->Focus(Vec2(GetNode().Position()) + focusOffset, focusSeconds);
}

} // namespace trovelle
