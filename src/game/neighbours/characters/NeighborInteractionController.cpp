#include "game/neighbours/characters/NeighborInteractionController.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/base/Random.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/character/DressCharacter.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/neighbours/characters/IdolOptionsController.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/spots/ActivityBasePlacer.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

DESCRIBE(NeighborInteractionController, CharacterDragingController) {
    type.Field("neighborData", &NeighborInteractionController::neighborData).Required();
    type.Field("information", &NeighborInteractionController::information).Required();
    type.Field("informationAnim", &NeighborInteractionController::informationAnim).Required();
}

const std::string& NeighborInteractionController::ID() const {
    return neighborData->ID();
}

void NeighborInteractionController::Awake() {
    CharacterDragingController::Awake();
    // Unseen until it has something to do, or the tutorial brings it on.
    ShowBody(false);
    PlaceOutdoors(GetNode().Position());
}

void NeighborInteractionController::Start() {
    MirelGameManager::NeighborsManager()->AddNeighbor(ID(), this);
    DecorationManager::Instance()->SwitchEditMode.Add(this, &NeighborInteractionController::SwitchEditMode);
    // The day's tasks are shared out among those who have a save.
    neighborData->NeighborSave();
}

void NeighborInteractionController::OnDestroy() {
    CharacterDragingController::OnDestroy();
    if (isTalking) {
        *isInteraction = false;
    }
}

bool NeighborInteractionController::IsInteractable() const {
    return CharacterDragingController::IsInteractable() && !useBubble && !*isInteraction;
}

void NeighborInteractionController::SetActivityFromBehaviour() {
    if (!currentBehaviour) {
        return;
    }
    Log::Info("NEIGHBOR HAS BEHAVIOUR BY {} {}", currentBehaviour->ActivityID, currentBehaviour->Name);
    const ActivityTag tag = currentBehaviour->activityTag;
    LeaveSpot();
    auto spot = currentBehaviour->FindFreeSpot();
    if (!spot) {
        spot =
            MirelGameManager::NeighborActivitiesManager()->GetFreeActivityWithTag(tag, AceptableMask::Public);
    }
    if (spot) {
        SetActivityPivot(spot, tag);
        initilized = true;
        return;
    }
    Log::Info("Fail to load any activity behaviour");
    GenerateMainActivity();
    if (!useBubble) {
        PlaceWhenReady();
    }
}

void NeighborInteractionController::SetActivityPivot(Ref<ActivityItemPivot> spot, ActivityTag tag) {
    if (PoseOn(spot, {tag}, true)) {
        PopIn();
    } else {
        GenerateMainActivity();
    }
}

void NeighborInteractionController::GenerateMainActivity() {
    Log::Info("Generate Main Activity");
    LeaveSpot();
    ShowStandingPose();
    PopIn();
}

void NeighborInteractionController::PopIn() {
    isAbout = true;
    ShowBubble(useBubble);
    if (DecorationManager::Instance()->IsEditingModeOn()) {
        ShowBody(false);
    }
    engine::Tween::CancelAll(GetNode());
    GetNode().SetLocalScale(Vec3(0));
    engine::Tween::Scale(GetNode(), Vec3(1), popSeconds).Eased(engine::Ease::OutBack);
}

void NeighborInteractionController::Dress() {
    if (const auto look = neighborData->VisualData()) {
        dressCharacter()->LoadVisualData(look);
    }
    for (const int id : neighborData->NeighborSave().favoriteClothes) {
        if (const auto dress = DressDatabase::GetDressByInventoryID(id)) {
            MirelGameManager::DressingDatabaseManager()->Uncover(*dressCharacter(), *dress);
            dressCharacter()->LoadRule(dress);
        } else {
            Log::Error("FAIL TO OBTAIN DRESS DATA FAVORITES BY ID {}", id);
        }
    }
}

void NeighborInteractionController::AddClothToFavorite(int inventoryID) {
    // The latest goes last, so that it is worn over any other of its kind.
    auto& favorites = neighborData->NeighborSave().favoriteClothes;
    std::erase(favorites, inventoryID);
    favorites.push_back(inventoryID);
    Dress();
    MirelGameManager::NeighborsManager()->SaveProgress();
}

void NeighborInteractionController::ClearFavoriteCloths() {
    neighborData->NeighborSave().favoriteClothes.clear();
}

bool NeighborInteractionController::GiveLovePoints(int amount) {
    const bool rose = neighborData->NeighborSave().Friendship.GivePoints(amount);
    if (rose) {
        onLoveUp.Raise();
    }
    MirelGameManager::NeighborsManager()->SaveProgress();
    return rose;
}

void NeighborInteractionController::LiftIdol() {
    CharacterDragingController::LiftIdol();
    if (pivotActivity) {
        GenerateMainActivity();
    }
}

bool NeighborInteractionController::CheckFurniture(Vec2 point) {
    return MirelTutorialController::AllBlocksFinished() && TakeFurnitureNear(point, 0.25f);
}

bool NeighborInteractionController::TakeActivityPivot(Ref<ActivityBasePlacer> placer, Vec2 point) {
    const auto spot = FreeSpotOf(*placer, point);
    if (!spot || !PoseOn(spot, spot->pivotData->SpawnableTags(), true)) {
        Log::Info("Fail to take pivot here");
        return false;
    }
    PopIn();
    PlaySound("sfx_furniture_placing");
    return true;
}

void NeighborInteractionController::SwitchEditMode(bool editing) {
    if (!isAbout) {
        return;
    }
    optionsController->CloseMoveMenu();
    // One who wants something keeps the spot, and so does one who is out of doors and in nobody's way.
    const bool makesWay = MirelTutorialController::AllBlocksFinished() && !useBubble && CurrentRoom();
    if (editing && makesWay) {
        ClearRoomArea();
        GenerateMainActivity();
        Detach();
        isMakingWay = true;
    } else if (!editing && std::exchange(isMakingWay, false) && !isOnFurniture) {
        GenerateMainActivity();
        if (!CheckFurniture(GetNode().Position())) {
            PlaceOnAvailableCell(false, false);
        }
    }
    ShowBody(!editing);
    information->SetActive(useBubble && !editing);
}

} // namespace trovelle
