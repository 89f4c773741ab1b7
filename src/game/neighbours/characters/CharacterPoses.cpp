/*
 * Swaps the character between its standing body and a separate pose object made for a spot on
 * furniture. CheckFurniture finds a placer near the point and offers it to TakeActivityPivot,
 * FreeSpotOf picks a spot, and PoseOn settles the character there. The spot and the pose are kept
 * apart: LeaveSpot gives up only the spot, while PoseOn replaces the pose and ShowStandingPose
 * removes it.
 */
#include "engine/physics/Collider.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/narrative/catalogue/NActivityData.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/neighbours/characters/IdolOptionsController.hpp"
#include "game/neighbours/spots/ActivitiesLoader.hpp"
#include "game/neighbours/spots/ActivityBasePlacer.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/town/Scenery.hpp"

namespace trovelle {
namespace {

// Negative z brings the pose nearer to the viewer than the character's own node.
constexpr Vec3 poseOffset{0, 0, -0.15f};

bool IsSeat(const ActivityItemPivot& spot) {
    return spot.pivotData &&
           std::ranges::count(spot.pivotData->SpawnableTags(), ActivityTag::ActivitySit) > 0;
}

} // namespace

// The spot's pose wins whenever there is one, so pivotActivity must be set or emptied before
// calling anything that goes through here, such as ShowBody.
Ref<CharacterActivityController> CharacterDragingController::CharacterActivityController() const {
    return pivotActivity ? pivotActivity : mainActivity;
}

Ref<DressCharacter> CharacterDragingController::dressCharacter() const {
    return CharacterActivityController()->CharacterDress();
}

void CharacterDragingController::CycleRotation() {
    CharacterActivityController()->CycleCharacterOrientation();
}

bool CharacterDragingController::CheckFurniture(Vec2 point) {
    return TakeFurnitureNear(point, 0.15f);
}

bool CharacterDragingController::TakeFurnitureNear(Vec2 point, float radius) {
    const auto placer = PlacerNear(point, radius);
    if (!placer) {
        Log::Info("CAN NOT DETECTED FURNITURE with interaction");
    }
    // TakeActivityPivot refuses in this class, so only a character type that overrides it can be
    // seated this way.
    return placer && TakeActivityPivot(placer, point);
}

Ref<ActivityItemPivot> CharacterDragingController::FreeSpotOf(const ActivityBasePlacer& placer, Vec2 point) {
    const bool isOpen = placer.CanTakePlacer(playerOwnerId) && placer.StationType() == StationType::None;
    const auto spot = isOpen ? placer.GetFreePivot(point) : nullptr;
    // A spot without data is refused as well, since nothing would tell which poses suit it.
    return spot && spot->pivotData ? spot : nullptr;
}

bool CharacterDragingController::PoseOn(Ref<ActivityItemPivot> spot, const std::vector<ActivityTag>& tags,
                                        bool lockFurniture) {
    // The pose is made before anything is given up, so that on failure the character keeps its
    // cells, its spot and its look.
    const auto pose = spot ? UserCharactersManager::ChangeActivity(tags) : nullptr;
    if (!pose) {
        Log::Error("{} has no {} to take", Name(), spot ? "pose" : "spot");
        return false;
    }
    claim.Release();
    // The old spot is freed before the new one is taken, which also lets the character settle
    // again on the spot it already has. It clears isOnFurniture too, so the flag is set only
    // afterwards.
    LeaveSpot();
    if (pivotActivity) {
        pivotActivity->GetNode().Destroy();
    }
    pivotActivity = pose;
    pose->GetNode().SetParent(GetNode(), engine::Keep::LocalPose);
    pose->GetNode().SetLocalPosition(poseOffset);
    pose->Init(this);

    spot->TakePivot(pose, GetNode(), lockFurniture);
    currentPivot = spot;
    currentRoom = spot->GetComponentInParent<EditableRoom>();
    isOnFurniture = true;
    // It now sorts within the furniture: over the seat, and under a backrest.
    SetSorting("Default", 1);

    pose->SetOrientation(spot->Orientation());
    // Some activities, such as looking at a phone, can be done either way.
    pose->CharacterDress()->SetPosse(IsSeat(*spot) ? CharacterPose::Sit : CharacterPose::Stand);
    pose->SetAnimation(pose->Data()->DataName());
    mainActivity->SetActive(false);
    ShowBody(true);
    Dress();
    optionsController->CloseMoveMenu();
    return true;
}

void CharacterDragingController::FreeSpot() {
    // currentPivot is emptied first, so a second call, such as the one from OnDestroy, frees
    // nothing twice.
    if (const auto spot = std::exchange(currentPivot, nullptr)) {
        spot->FreePivot();
    }
}

void CharacterDragingController::LeaveSpot() {
    // Cleared even when there is no spot. The pose is left as it is, and whoever calls this to
    // make the character stand must also show the standing one.
    isOnFurniture = false;
    if (currentPivot) {
        FreeSpot();
        Detach();
        SetSorting("Furniture", Scenery::SortingOrderAt(Feet().y));
    }
}

// Cleaning a room stores occupied seats too, and whoever still hung from one would be destroyed with it.
void CharacterDragingController::StandUpFrom(Ref<PlaceableDecorationItemController> stored) {
    // Every character hears of every removed piece; only one whose node hangs somewhere below that
    // piece has to get up.
    if (GetNode().IsWithin(stored->GetNode())) {
        LeaveSpot();
        ShowStandingPose();
    }
}

// Scale and rotation are reset because those taken on under a seat would otherwise stay. The spot
// is not freed here, so LiftIdol can use this alone and leave the spot taken until the drop.
void CharacterDragingController::Detach() {
    GetNode().SetParent(ActivitiesLoader::Root());
    GetNode().SetLocalScale(Vec3(1));
    GetNode().SetLocalRotation(Vec3(0));
}

void CharacterDragingController::ShowStandingPose() {
    // With pivotActivity emptied, ShowBody and the controller lookup below reach the standing body
    // instead of the pose being destroyed.
    if (const auto pose = std::exchange(pivotActivity, nullptr)) {
        pose->SetActive(false);
        pose->GetNode().Destroy();
    }
    mainActivity->GetNode().SetLocalPosition(Vec3(0));
    mainActivity->GetNode().SetLocalScale(mainActivity->CurrentScale());
    ShowBody(true);
    Dress();
}

void CharacterDragingController::ShowBody(bool shown) {
    CharacterActivityController()->SetActive(shown);
    SetInteractionState(shown);
}

} // namespace trovelle
