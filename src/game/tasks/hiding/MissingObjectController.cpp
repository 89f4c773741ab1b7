/*
 * Stands a lost object in the world, registers it for its neighbour, and plays its collection. A
 * tap that passes the checks leads to Interaction, which gives the point back and starts
 * CollectingAnim; that flies the object to the middle of the view, raises onCollect, waits until
 * no banner or conversation is open, and removes the node. The flag interactuable decides between
 * pickup and Withdraw: whichever comes first clears it, and the other then does nothing.
 */
#include "game/tasks/hiding/MissingObjectController.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/roster/PetData.hpp"
#include "game/neighbours/spots/ActivitiesLoader.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/banners/PopUpInfoDialogueController.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/haptics/VibrationsManager.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/presentation/sprites/AutoSortingGrid.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/hiding/HidingSpotsManager.hpp"

namespace trovelle {
namespace {

using engine::Ease;
using engine::Seconds;
using engine::Tween;

/// A picture that is narrower or lower than this, in world units, is enlarged.
constexpr float smallPicture = 0.3f;
constexpr float enlargement = 1.5f;
constexpr int frontOrder = 100;
constexpr float focusSeconds = 0.25f;
constexpr float jumpHeight = 5;
constexpr float flightSeconds = 0.5f;
constexpr float landingSeconds = 0.2f;
constexpr float leavingSeconds = 1;

// Asked in two places: to refuse a tap, and after onCollect to hold the object on screen.
bool IsBeingTalkedAbout() {
    return *NeighborInteractionController::isInteraction ||
           MirelGameManager::MainHud()->PopUpInfoDialogue()->IsEnabled();
}

} // namespace

DESCRIBE(MissingObjectController, BaseCharacterInteraction) {
    type.Field("objectIcon", &MissingObjectController::objectIcon).Required();
    type.Field("objMask", &MissingObjectController::objMask);
    type.Field("anim", &MissingObjectController::anim).Required();
    type.Field("group", &MissingObjectController::group).Required();
}

void MissingObjectController::SetMissingInventoryItem(int id, const std::string& neighbor, Vec3 position,
                                                      const std::string& spot) {
    // Comes before the lookup, so that for an unknown id Withdraw finds the object registered and
    // its point is freed.
    Register(neighbor, position, spot);
    const auto item = InventoryDatabase::GetItemByID(id);
    if (!item) {
        Log::Error("Fail to obtain Inventory item Data to missing object by ID {}", id);
        Withdraw();
        return;
    }
    const auto picture = item->Icon();
    // The smaller side decides: a picture of 0.2 by 1 is shown at 0.3 by 1.5, while one of 0.3 by
    // 1 keeps its size.
    const float scale = std::min(picture->Size().x, picture->Size().y) < smallPicture ? enlargement : 1;
    objectIcon->GetNode().SetLocalScale(Vec3(scale));
    // Brings the middle of the picture onto the parent's origin, wherever its pivot lies. The
    // scale enlarges the offset too: a centre at (0.1, 0.2) with a scale of 1.5 needs a shift of
    // (-0.15, -0.3).
    objectIcon->GetNode().SetLocalPosition(-picture->LocalBounds().Center() * scale);
    ShowPicture(picture);
    // Other items leave both names empty, and Interaction then skips those effects.
    if (const auto keyItem = item.As<KeyItemInventoryData>()) {
        particleVFX = keyItem->VFX_Collect();
        SFX_Collect = keyItem->SFX_Collect();
    }
}

// A pet's template has its full figure; the roster's icon is a portrait, and only stands in for that.
void MissingObjectController::SetMissingPet(int id, const std::string& neighbor, Vec3 position,
                                            const std::string& spot) {
    Register(neighbor, position, spot);
    const auto pet = MirelGameManager::NeighborsManager()->GetPetByID(std::to_string(id));
    if (pet && !objectIcon->GetPicture()) {
        ShowPicture(pet->PetIcon());
    }
}

void MissingObjectController::SetGenericItem(const std::string& neighbor, Vec3 position,
                                             Ref<engine::Picture> picture) {
    // Nothing is registered on this path, so the later Unregister finds no entry and frees no
    // point.
    neighborID = neighbor;
    StandAt(position);
    ShowPicture(picture);
}

void MissingObjectController::ShowPicture(Ref<engine::Picture> picture) {
    objectIcon->SetPicture(picture);
    if (objMask) {
        objMask->SetPicture(picture);
    }
}

void MissingObjectController::StandAt(Vec3 position) {
    // Kept apart from the node's position, which changes in PlaceObject and in flight, because the
    // point is later freed by this exact value.
    spawnPosition = position;
    GetNode().SetPosition(position);
    GetComponent<AutoSortingGrid>()->UpdateSorting();
}

Vec3 MissingObjectController::MiddleOf(Vec3i cell, const EditableRoom& room) {
    // Halfway between the cell's own corner and the diagonally opposite one: for cell (2, 3, 0),
    // between the corners of (2, 3, 0) and (3, 4, 0).
    return glm::mix(room.CornerOf(cell), room.CornerOf(cell + Vec3i(1, 1, 0)), 0.5f);
}

// In front of the furniture, so that nothing in a full room can hide it.
void MissingObjectController::PlaceObject(Vec3i cell, EditableRoom& room) {
    GetNode().SetPosition(MiddleOf(cell, room));
    group->SetSorting("Furniture", frontOrder);
    room.SetPlaceableParent(GetNode(), PlaceableType::Floor);
}

void MissingObjectController::Register(const std::string& neighbor, Vec3 position, const std::string& spot) {
    neighborID = neighbor;
    spotID = spot;
    StandAt(position);
    HidingSpotsManager::Instance()->AddMissingObject(neighborID, this);
}

void MissingObjectController::Unregister() {
    // OnDestroy comes here too, when the manager may already be gone.
    if (const auto spots = HidingSpotsManager::Instance()) {
        spots->RemoveMissingObject(neighborID, spotID, this);
    }
}

void MissingObjectController::Withdraw() {
    if (std::exchange(interactuable, false)) {
        Unregister();
        GetNode().Destroy();
    }
}

void MissingObjectController::OnDestroy() {
    // Covers a node that is destroyed without a pickup or Withdraw. After either of those the
    // entry is already gone, and this changes nothing.
    Unregister();
}

void MissingObjectController::OnPointerClick(engine::PointerEvent& event) {
    // These checks guard taps alone; code that calls Interaction directly passes them by.
    if (!DecorationManager::Instance()->IsEditingModeOn() && !IsBeingTalkedAbout()) {
        BaseCharacterInteraction::OnPointerClick(event);
        Interaction();
    }
}

void MissingObjectController::Interaction() {
    if (!std::exchange(interactuable, false)) {
        return;
    }
    // The point is free from here on, while the object is still to fly, so something new may be
    // hidden there.
    Unregister();
    SetInteractionState(false);
    // The animation may be stopped halfway, so the child is then set upright and to its plain size
    // for the flight. The animator goes off first, so that it cannot pose the child again.
    anim->SetEnabled(false);
    GetNode().Child(0)->SetLocalRotation(Vec3(0));
    GetNode().Child(0)->SetLocalScale(Vec3(1));

    MirelGameManager::VibrationsManager()->SuccessFeedback();
    PlaySound("SFX_Pop1");
    if (!particleVFX.empty()) {
        MirelGameManager::ParticlesManager()->PlayParticleNotPlaying(particleVFX, GetNode().Position());
    }
    if (!SFX_Collect.empty()) {
        PlaySound(SFX_Collect);
    }
    Spawn(CollectingAnim());
}

Task<> MissingObjectController::CollectingAnim() {
    const auto hud = MirelGameManager::MainHud();
    const auto camera = MirelGameManager::CameraController();
    hud->DisableInteraction();
    hud->ToggleHud(false);
    camera->SetInteractable(false);
    group->SetSorting("WorldUI", frontOrder);
    // Moved out from under its former parent, the object no longer goes when that node is
    // destroyed.
    GetNode().SetParent(ActivitiesLoader::Root());
    camera->Focus(GetNode().Position(), focusSeconds);

    // A second find, or a conversation, must not begin while this one is in the air.
    hud->TurnOnBlockScreen();
    co_await MoveToCameraCenterAsync();
    hud->TurnOffBlockScreen();
    PlaySound("powerup_02");
    // Raised once the screen is unblocked and before the wait, because a listener may open the
    // banner or conversation that is waited for. If none is open, the controls come back without a
    // hold.
    onCollect.Raise();
    co_await engine::While(IsBeingTalkedAbout);

    camera->SetInteractable(true);
    hud->ToggleHud(true);
    hud->EnableInteraction();
    co_await Leaving();
}

// Squash, stretch, jump and flight follow one another, and the caller resumes after 0.25 + 0.125 +
// 0.5 + 0.5 = 1.375 seconds. Tweens without co_await run beside the step that is awaited next.
Task<> MissingObjectController::MoveToCameraCenterAsync() {
    const Ref<Node> node = GetNode();
    const Vec3 start = node->Position();
    Tween::Scale(node, {1.2f, 0.8f, 1}, 0.2f);
    Tween::Move(node, start - Vec3(0, 0.1f, 0), 0.2f);
    co_await Seconds(0.25);

    Tween::Scale(node, {0.8f, 1.2f, 1}, 0.125f);
    co_await Tween::Move(node, start, 0.125f);

    Tween::Scale(node, Vec3(2), flightSeconds);
    co_await Tween::Move(node, start + Vec3(0, jumpHeight, 0), flightSeconds).Eased(Ease::OutQuad);

    // Read only after the jump, about 0.875 seconds in, when the camera's 0.25 second focus is
    // over. Read earlier, it could be the middle of a view that is still moving.
    const Vec2 middle = engine::Camera::Main()->ViewportToWorld(Vec2(0.5f));
    Tween::Move(node, {middle, start.z}, flightSeconds);
    // Waits 0.5 - 0.2 = 0.3 seconds, so that the landing squash fills the last 0.2 and ends
    // together with the move.
    co_await Seconds(flightSeconds - landingSeconds);

    co_await Tween::Scale(node, {2.3f, 1.7f, 1}, landingSeconds);
    Tween::Scale(node, Vec3(2), 0.125f);
}

Task<> MissingObjectController::Leaving() {
    Tween::Scale(GetNode(), Vec3(0), 0.3f).Eased(Ease::InBack);
    Tween::Move(GetNode(), GetNode().Position() - Vec3(0, 2, 0), 0.5f).Eased(Ease::InBack);
    // Longer than both tweens, which take 0.3 and 0.5 seconds, so they are done before their node
    // is destroyed.
    co_await Seconds(leavingSeconds);
    GetNode().Destroy();
}

} // namespace trovelle
