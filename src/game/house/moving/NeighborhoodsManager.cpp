/*
 * Keeps the record of which neighbourhoods the player owns and which one they are in, and runs the
 * move between them. Initilize() loads that record, repairs it and saves it back. ChangeZone() and
 * OpenMap() both pass through BeginSwitch(), which either refuses or draws the curtain and saves
 * the new place. A routine then swaps the scene, lifts the curtain and finishes in EndSwitch(),
 * which raises OnLoadAcademy. Only ChangeZone() also starts the decoration and room managers for
 * the new scene.
 */
#include "game/house/moving/NeighborhoodsManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "game/house/unlocking/UnlockRoomBfdPopup.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

constexpr double pauseSeconds = 0.5;
constexpr double settleSeconds = 1;
constexpr Vec2 arrivalView{0, 4};

} // namespace

DESCRIBE(NeighborhoodsManager::UserAcademiesSaveData) {
    type.Field("academies", &UserAcademiesSaveData::academies);
    type.Field("currentAcademy", &UserAcademiesSaveData::currentAcademy);
}

DESCRIBE(NeighborhoodsManager, Component) {
    type.Field("academyDatasVar", &NeighborhoodsManager::academyDatasVar);
    type.Field("roomsClearedVar", &NeighborhoodsManager::roomsClearedVar);
    type.Field("canSwitchAcademies", &NeighborhoodsManager::canSwitchAcademies);
    type.Field("autoTransition", &NeighborhoodsManager::autoTransition);
    type.Field("keepDecoInv", &NeighborhoodsManager::keepDecoInv);
    type.Field("resetRoomsCleared", &NeighborhoodsManager::resetRoomsCleared);
    type.Field("neighborhoodDatas", &NeighborhoodsManager::neighborhoodDatas).Required();
}

void NeighborhoodsManager::UserAcademiesSaveData::AddAcademy(const std::string& id) {
    Log::Info("Add Academy");
    // Keeps the list free of duplicates, since Initilize() adds the unlocked neighbourhoods again
    // at each start.
    if (!AcademyUnlocked(id)) {
        academies.push_back(id);
    }
}

bool NeighborhoodsManager::UserAcademiesSaveData::AcademyUnlocked(const std::string& id) const {
    return std::ranges::count(academies, id) > 0;
}

void NeighborhoodsManager::Initilize() {
    const auto saved = academyDatasVar.TryLoad();
    academySave = saved.value_or(UserAcademiesSaveData());
    // A record of no neighbourhood, as a kept copy may hold, is taken as unset, as the first is: the map
    // would show no place as the one the player is in, and the rooms of the one they are in could be cleared
    // as another's.
    const auto named = [this](const auto& each) { return each->AcademyID == academySave.currentAcademy; };
    if (academySave.currentAcademy != 0 && std::ranges::none_of(neighborhoodDatas, named)) {
        Log::Warning("The saved neighbourhood {} is none of the game's; the first is taken",
                     academySave.currentAcademy);
        academySave.currentAcademy = 0;
    }
    // Zero counts as unset, so a record that was reset just above gets the first neighbourhood
    // here too.
    if (academySave.currentAcademy == 0) {
        academySave.currentAcademy = neighborhoodDatas.at(0)->AcademyID;
    }
    // This has to follow the repair of `currentAcademy`, which decides whose rooms are spared.
    // Without a saved record there is nothing to clear, so the clearing is marked as done.
    if (saved) {
        ClearOtherNeighborhoods();
    } else {
        roomsClearedVar.SetValue(true);
    }
    std::erase(academySave.academies, "");
    for (const auto neighborhood : neighborhoodDatas) {
        // Done at each start and not just the first, so a neighbourhood that content unlocks later
        // also reaches players with an existing record.
        if (neighborhood->unlocked) {
            academySave.AddAcademy(neighborhood->ID());
        }
    }
    SaveProgress();
}

void NeighborhoodsManager::ClearOtherNeighborhoods() const {
    // The reset comes before the test below, so that it makes the clearing run again.
    if (resetRoomsCleared) {
        roomsClearedVar.SetValue(false);
    }
    // The clearing runs only with `keepDecoInv` set and only until the variable says it is done.
    if (!keepDecoInv || roomsClearedVar.Value()) {
        return;
    }
    for (const auto neighborhood : neighborhoodDatas) {
        if (neighborhood != CurrentAcademyData()) {
            neighborhood->ClearRoomsData();
        }
    }
    // Set after the loop, so a clearing that was cut short is not taken as done.
    roomsClearedVar.SetValue(true);
}

Ref<NeighborhoodData> NeighborhoodsManager::GetAcademyByID(const std::string& id) const {
    return engine::FirstOrEmpty(neighborhoodDatas, [&](auto each) { return each->ID() == id; });
}

Ref<NeighborhoodData> NeighborhoodsManager::CurrentAcademyData() const {
    const auto current = engine::FirstOrEmpty(
        neighborhoodDatas, [this](auto each) { return each->AcademyID == CurrentAcademyID(); });
    // An id that matches no entry falls back to the first neighbourhood, so callers can use the
    // result without a null test.
    return current ? current : neighborhoodDatas.at(0);
}

int NeighborhoodsManager::CurrentLimitIdols() const {
    // Each completed room raises the limit by one: an initial 3 with 2 completed rooms gives 5.
    return CurrentAcademyData()->initialIdolLimit + CurrentAcademyData()->RomsUnlockeds();
}

int NeighborhoodsManager::GetItemsInAllAcademies(const DecorationItemData& item, bool isFurniture) const {
    int count = 0;
    for (const auto neighborhood : neighborhoodDatas) {
        // The current neighbourhood adds 0 despite the method's name, so what stands there is not
        // in the result.
        count +=
            neighborhood == CurrentAcademyData() ? 0 : neighborhood->GetItemsInAcademy(item, isFurniture);
    }
    return count;
}

void NeighborhoodsManager::UnlockAcademy(Ref<NeighborhoodData> neighborhood) {
    // A second call would not add the id twice, but it would report the purchase to the quests and
    // analytics again. TryBuy() tests for that beforehand.
    academySave.AddAcademy(neighborhood->ID());
    MirelGameManager::QuestManager()->UpdateQuestProgress(Quest::PurchaseLocation);
    // Analytics get the position in the list and not the id: the third neighbourhood is sent as 2.
    const auto index = std::ranges::find(neighborhoodDatas, neighborhood) - neighborhoodDatas.begin();
    QoAnalytics::Send("AcademyPurchase", {{"Id", static_cast<int>(index)}});
    Log::Info("AcademyPurchase {}", index);
    neighborhood->UnlockFirstRoom();
    SaveProgress();
}

void NeighborhoodsManager::ChangeZone(Ref<NeighborhoodData> neighborhood, bool showUnlock) {
    if (BeginSwitch(*neighborhood)) {
        corutingLoading = StartRoutine(Moving(neighborhood, showUnlock));
    }
}

void NeighborhoodsManager::OpenMap(Ref<NeighborhoodData> neighborhood) {
    if (BeginSwitch(*neighborhood)) {
        corutingLoading = StartRoutine(Viewing(neighborhood));
    }
}

bool NeighborhoodsManager::BeginSwitch(const NeighborhoodData& neighborhood) {
    // Both refusals come before anything is hidden or saved, so a refused move leaves no trace.
    // After true, the caller must start a routine that lifts the curtain again and calls
    // EndSwitch().
    if (IsSwitching() || MirelGameManager::Instance()->IsChangingZone()) {
        return false;
    }
    if (!MirelGameManager::IsZone(neighborhood.AcademyID)) {
        Log::Error("Scene with id {} not found.", neighborhood.AcademyID);
        return false;
    }
    // The loading words go with the curtain, so that the seconds of loading behind it do not seem to hang.
    MirelGameManager::MainHud()->DoTransition(false, true);
    MirelGameManager::MainHud()->HideAllButtons();
    // Saved before the scene loads, so the record already names the new place if the game ends
    // during loading.
    academySave.currentAcademy = neighborhood.AcademyID;
    SaveProgress();
    return true;
}

Task<> NeighborhoodsManager::SwapScene(int sceneId) {
    co_await engine::Seconds(pauseSeconds);
    MirelGameManager::Instance()->ClearZone();
    // A frame passes between clearing and loading, so the old zone is not taken down in the same
    // frame as the load begins.
    co_await engine::EndOfFrame();
    MirelGameManager::ParticlesManager()->DesactiveAll();
    co_await MirelGameManager::Instance()->LoadSceneAndWait(sceneId);
    co_await engine::Seconds(pauseSeconds);
    // Callers lift the curtain only after this routine, so the jump of the camera stays out of
    // sight.
    MirelGameManager::CameraController()->SetPosition(arrivalView);
}

Task<> NeighborhoodsManager::Moving(Ref<NeighborhoodData> neighborhood, bool showUnlock) {
    co_await SwapScene(neighborhood->AcademyID);
    const auto game = MirelGameManager::Instance();
    // These start only once the new scene is loaded, and before the curtain lifts.
    DecorationManager::Instance()->Init();
    game->LoadRemainingRooms();
    game->InitializeMainManagers();
    co_await engine::Seconds(settleSeconds);
    // The curtain stays down until the furniture is ready, or the player would see the rooms fill
    // up.
    co_await game->WaitForHouseFurniture();
    MirelGameManager::MainHud()->DoTransition(true, true);
    MirelGameManager::MainHud()->ShowAllButtons();

    const auto& rooms = neighborhood->myRooms;
    // The test for an empty list must come before front(), which is not valid without an element.
    // A first room with no furniture set to unlock gets no popup.
    if (showUnlock && !rooms.empty() && !rooms.front()->FurnitureSetToUnlock().empty()) {
        co_await engine::Seconds(pauseSeconds);
        const auto popup = MirelGameManager::MainHud()->CallModalPopupWithName("RoomUnlock_Popup", true);
        popup.As<UnlockRoomBfdPopup>()->SetData(rooms.front());
    }
    EndSwitch();
}

Task<> NeighborhoodsManager::Viewing(Ref<NeighborhoodData> neighborhood) {
    co_await SwapScene(neighborhood->AcademyID);
    // The buttons that BeginSwitch() hid are not brought back here, unlike in Moving().
    MirelGameManager::MainHud()->DoTransition(true, true);
    EndSwitch();
}

void NeighborhoodsManager::EndSwitch() {
    // The routine is let go before the event is raised, so listeners find the move already
    // finished.
    corutingLoading = {};
    OnLoadAcademy.Raise();
}

} // namespace trovelle
