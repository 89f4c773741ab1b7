/*
 * Dresses the player's character, places it, and keeps the saved position and activity in step
 * with where it stands or sits. PlaceWhenReady starts PlacingAsSaved, which waits for the rooms,
 * then tries the saved seat first and floor or other furniture after it. TakeSpot records a seat
 * as position and activity together, while ReturnMainActivity empties the activity when the avatar
 * gets up. Standing positions are saved as the node's own, so toFeet is added before they are
 * tested or used as a point on the floor.
 */
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/data/DressVisualData.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/narrative/catalogue/NActivityData.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/neighbours/characters/IdolOptionsController.hpp"
#include "game/neighbours/spots/ActivityBasePlacer.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/Scenery.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

/// In world units. Furniture may still be settling when the avatar looks for its seat.
constexpr float sameSpotDistance = 0.2f;

// Elsewhere without a "player" anchor is not a visit in this sense, so PlacingAsSaved goes on as
// it does at home and never asks for an anchor that is not there.
bool IsVisiting() {
    return MirelGameManager::Instance()->ZoneInt() != MirelGameManager::homeZone &&
           Scenery::Current()->HasAnchor("player");
}

} // namespace

DESCRIBE(PlayerAvatarDragController, CharacterDragingController) {
    type.Field("PersonalizationGUID", &PlayerAvatarDragController::PersonalizationGUID).Required();
    type.Field("defaultVisualData", &PlayerAvatarDragController::defaultVisualData).Required();
}

PlayerAvatarData& PlayerAvatarDragController::AvatarData() {
    return MirelGameManager::UserCharactersManager()->PlayerAvatarData();
}

void PlayerAvatarDragController::InitPlayer() {
    LoadPersonalization();
    // No check here that the place is free; PlacingAsSaved does that once the rooms are ready.
    PlaceOutdoors(Vec2(AvatarData().Position()) + toFeet);
}

void PlayerAvatarDragController::Start() {
    // Before that, the tutorial moves it.
    if (MirelTutorialController::BuyFinished()) {
        PlaceWhenReady();
    }
}

void PlayerAvatarDragController::LoadPersonalization() {
    // A look without any dress counts as none saved. The default is then saved first, so that the
    // load below reads it back like any other look.
    if (PersonalizationGUID.Load().DressDatas_ID.empty()) {
        SaveDefaultPersonalization();
    }
    MirelGameManager::DressingDatabaseManager()->Undress(*dressCharacter());
    dressCharacter()->LoadPersonalization(PersonalizationGUID.Load());
}

void PlayerAvatarDragController::SaveDefaultPersonalization() const {
    DressVisualPersonalization look;
    for (const auto& dress : defaultVisualData->DressDatas()) {
        look.DressDatas_ID.push_back(dress->FullID());
    }
    PersonalizationGUID.Save(look);
}

void PlayerAvatarDragController::PlaceWhenReady() {
    const bool isInactive = !GetNode().ActiveInHierarchy();
    // A held, seated or inactive avatar is left alone; the call is dropped, not kept for later.
    if (IsDragging() || isOnFurniture || IsGrabbed() || isInactive) {
        Log::Info("Fail Place When ready by {} {} {} {}", IsDragging(), isOnFurniture, IsGrabbed(),
                  isInactive);
        return;
    }
    StartRoutine(PlacingAsSaved());
}

Task<> PlayerAvatarDragController::PlacingAsSaved() {
    co_await WaitForRooms();
    // Asked again because the avatar may have been lifted or seated during the wait.
    // ReturnToSavedSpot comes last, since it does more than test: on success the avatar is already
    // seated.
    if (IsGrabbed() || isOnFurniture || ReturnToSavedSpot()) {
        co_return;
    }
    ClearRoomArea();
    const Vec2 feet = Vec2(AvatarData().Position()) + toFeet;
    // On a visit the saved floor is used only if it is free and the record names no seat;
    // otherwise the avatar goes to the anchor.
    if (IsVisiting() && (AvatarData().HasActivity() || !CanBePlaced(feet))) {
        // The record stays as it is, so that the avatar finds its place again at home.
        PlaceOutdoors(Scenery::Current()->Anchor("player"));
        co_return;
    }
    // Empties the saved activity, so it must come after the visiting branch, which leaves the
    // record whole.
    ReturnMainActivity(true);
    // Each fallback runs only if the one before it failed: the saved floor, furniture at that
    // point, the resting place, a step aside in sight, and last an available cell.
    if (CanBePlaced(feet)) {
        Place(feet);
        UpdatePosition();
    } else if (!CheckFurniture(feet) && !ReturnToRestingPlace() && !StepAsideInSight(feet)) {
        PlaceOnAvailableCell(false, true);
    }
}

// Back home from a room elsewhere, the record holds where that room left her, which here is often floor that
// the gift or a neighbour's place takes; the floor beside it would put her before that neighbour, and her
// "!" over her. So she goes back to where she usually stands, which is clear of everyone's place.
bool PlayerAvatarDragController::ReturnToRestingPlace() {
    // The resting place belongs to home, so in other zones the next fallback takes over.
    if (MirelGameManager::Instance()->ZoneInt() != MirelGameManager::homeZone) {
        return false;
    }
    const Vec2 resting = MirelGameManager::UserCharactersManager()->RestingPlace() + toFeet;
    if (!CanBePlaced(resting)) {
        return false;
    }
    Place(resting);
    UpdatePosition();
    return true;
}

// A seat is drawn above its cells, often over a free one behind, so it is looked for before any cell is.
bool PlayerAvatarDragController::ReturnToSavedSpot() {
    // An empty activity, as saved for a standing avatar, gives no tag, and so does an unknown
    // name; no seat is searched for then.
    const auto tag = engine::ParseEnum<ActivityTag>(AvatarData().Activity());
    if (!tag) {
        return false;
    }
    const Vec2 saved = AvatarData().Position();
    for (const auto& placer : engine::FindAllInScene<ActivityBasePlacer>()) {
        const auto spot = FreeSpotOf(*placer, saved);
        // Compared with the pivot's position without toFeet, because that is what TakeSpot saved.
        // A seat 0.15 away still matches and one 0.25 away does not; the seat must also allow the
        // saved tag.
        if (spot && glm::distance(Vec2(spot->Pivot()->Position()), saved) < sameSpotDistance &&
            std::ranges::count(spot->pivotData->SpawnableTags(), *tag) > 0) {
            // Passes the saved tag alone, so that the avatar does not take up another pose the
            // seat allows. The search ends at this first match even if the seat cannot be taken.
            return TakeSpot(spot, {*tag});
        }
    }
    return false;
}

bool PlayerAvatarDragController::CanInteractFurniture(const ActivityBasePlacer& placer) const {
    return placer.StationType() == StationType::None;
}

bool PlayerAvatarDragController::CheckFurniture(Vec2 point) {
    // Until the tutorial blocks are finished the base class is not even asked, so every point
    // counts as having no furniture.
    return MirelTutorialController::AllBlocksFinished() && CharacterDragingController::CheckFurniture(point);
}

bool PlayerAvatarDragController::TakeActivityPivot(Ref<ActivityBasePlacer> placer, Vec2 point) {
    const auto spot = FreeSpotOf(*placer, point);
    // Offers all the tags of the spot, unlike the return to a saved seat. The sound plays only
    // once the seat is taken.
    if (!spot || !TakeSpot(spot, spot->pivotData->SpawnableTags())) {
        return false;
    }
    PlaySound("sfx_furniture_placing");
    return true;
}

bool PlayerAvatarDragController::TakeSpot(Ref<ActivityItemPivot> spot, const std::vector<ActivityTag>& tags) {
    // Comes before both saves, so a refused pose leaves the record as it was; pivotActivity is
    // read only after it succeeds.
    if (!PoseOn(spot, tags, false)) {
        return false;
    }
    AvatarData().SetPosition(spot->Pivot()->Position());
    // The name must be one that ParseEnum can turn back into an ActivityTag, or ReturnToSavedSpot
    // will not find the seat again.
    AvatarData().SetActivity(pivotActivity->Data()->DataName());
    return true;
}

void PlayerAvatarDragController::ReturnMainActivity(bool clearInFurniture) {
    // Read before the spot is left, so the result depends only on the earlier state and the
    // argument: true always ends off furniture, false keeps what was.
    const bool wasOnFurniture = isOnFurniture;
    if (pivotActivity) {
        LeaveSpot();
        ShowStandingPose();
    }
    Log::Info("Return to main activity");
    isOnFurniture = wasOnFurniture && !clearInFurniture;
    // Saved on every call, also when the avatar was not seated.
    AvatarData().SetActivity("");
}

void PlayerAvatarDragController::ClearRoomArea() {
    CharacterDragingController::ClearRoomArea();
    optionsController->CloseMoveMenu();
    LeaveSpot();
    // Its room may be swapped for another meanwhile.
    Detach();
    if (pivotActivity) {
        // Not done through ReturnMainActivity, which would empty the saved activity that
        // PlacingAsSaved still looks at after this call.
        ShowStandingPose();
    }
}

void PlayerAvatarDragController::LiftIdol() {
    CharacterDragingController::LiftIdol();
    // The seat is forgotten on lifting, while a new position is saved only when the avatar is set
    // down again.
    ReturnMainActivity(true);
}

void PlayerAvatarDragController::OnPlace(Vec2 point) {
    CharacterDragingController::OnPlace(point);
    PlaceFeedback();
    // On furniture TakeSpot has already saved the pivot's position. Saving the node's over it
    // could put the record too far from the seat for ReturnToSavedSpot to match.
    if (!isOnFurniture) {
        UpdatePosition();
    }
}

void PlayerAvatarDragController::UpdatePosition() {
    AvatarData().SetPosition(GetNode().Position());
}

void PlayerAvatarDragController::PlaceFeedback() {
    // Widens and flattens by 0.2 at first and springs back within half a second. It acts on the
    // activity controller's node, not on the avatar's own.
    engine::Tween::PunchScale(CharacterActivityController()->GetNode(), Vec3(0.2f, -0.2f, 0), 0.5f);
}

void PlayerAvatarDragController::ToggleInPhone(bool on) {
    // A seated avatar keeps the pose of its furniture; only the standing one switches between
    // phone and idle.
    if (!pivotActivity) {
        mainActivity->SetAnimation(on ? "PlayerInPhone" : "Idle-neutral");
    }
}

} // namespace trovelle
