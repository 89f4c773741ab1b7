#include "game/neighbours/roster/NeighborsManager.hpp"

#include <set>

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Search.hpp"
#include "engine/scene/Time.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/PetData.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

using engine::DateTime;

constexpr int currentSaveVersion = 1;
constexpr double secondsBetweenReloads = 0.1;

} // namespace

DESCRIBE(NeighborsManager::UserNeighborsData) {
    type.Field("neighbors", &UserNeighborsData::neighbors);
    type.Field("reloadClothsDate", &UserNeighborsData::reloadClothsDate);
    type.Field("saveVersion", &UserNeighborsData::saveVersion);
}

DESCRIBE(NeighborsManager, Component) {
    type.Field("neihborsSaveVar", &NeighborsManager::neihborsSaveVar).Required();
    type.Field("neighborsInfoDatas", &NeighborsManager::neighborsInfoDatas);
    type.Field("pets", &NeighborsManager::pets);
    type.Field("favoriteClothesHourDuration", &NeighborsManager::favoriteClothesHourDuration);
    type.Field("friendshipInteractionTime", &NeighborsManager::friendshipInteractionTime);
    type.Method("ReloadNeighborsBehaviours", &NeighborsManager::ReloadNeighborsBehaviours);
    type.Method("ResetInteractionTime", &NeighborsManager::ResetInteractionTime);
}

void NeighborsManager::Awake() {
    UserNeighborsData fresh;
    fresh.saveVersion = currentSaveVersion;
    userNeighbords = neihborsSaveVar.TryLoad().value_or(fresh);
    std::erase(userNeighbords.neighbors, nullptr);
    ExpireFavoriteClothes();
}

void NeighborsManager::ExpireFavoriteClothes() {
    const DateTime now = NTimeManager::CurrentTime();
    if (DateTime::Parse(userNeighbords.reloadClothsDate).value_or(DateTime::MinValue()) > now) {
        return;
    }
    for (const auto& save : userNeighbords.neighbors) {
        save->favoriteClothes.clear();
    }
    userNeighbords.reloadClothsDate = now.AddHours(favoriteClothesHourDuration).ToString("O");
    SaveProgress();
}

void NeighborsManager::CheckMigrationSave() {
    if (userNeighbords.saveVersion >= currentSaveVersion) {
        return;
    }
    Log::Error("CALL TO MIGRATE SAVE VERSION!");
    for (const auto& save : userNeighbords.neighbors) {
        save->hasAppeared = true;
    }
    userNeighbords.saveVersion = currentSaveVersion;
    SaveProgress();
}

void NeighborsManager::SaveProgress() const {
    neihborsSaveVar.Save(userNeighbords);
}

Ref<NeighborData> NeighborsManager::GetNeighborData(const std::string& id) const {
    const auto record = engine::FirstOrEmpty(neighborsInfoDatas, [&](auto each) { return each->ID() == id; });
    if (!record) {
        Log::Info("Not find neighbor with ID {}", id);
    }
    return record;
}

std::vector<Ref<NeighborData>> NeighborsManager::GetRandomNeighborsDatas(int count,
                                                                         const std::string& ignoreID) const {
    auto drawn = neighborsInfoDatas;
    engine::Random::Shuffle(drawn);
    drawn.resize(std::clamp(count, 0, static_cast<int>(drawn.size())));
    std::erase_if(drawn,
                  [&](auto each) { return each->ID() == ignoreID || each->ID() == NeighborData::playerID; });
    return drawn;
}

Ref<PetData> NeighborsManager::GetPetByID(const std::string& id) const {
    return engine::FirstOrEmpty(pets, [&](auto each) { return each->ID() == id; });
}

std::shared_ptr<NeighborSave> NeighborsManager::FindSave(const std::string& id) const {
    return engine::FirstOrEmpty(userNeighbords.neighbors, [&](const auto& each) { return each->ID == id; });
}

std::shared_ptr<NeighborSave> NeighborsManager::GetOrCreateSave(const std::string& id,
                                                                const std::string& name) {
    auto save = FindSave(id);
    if (!save) {
        save = userNeighbords.neighbors.emplace_back(std::make_shared<NeighborSave>());
        save->Name = name;
        save->ID = id;
        SaveProgress();
    }
    return save;
}

void NeighborsManager::GiveFriendshipPoints(const std::string& id, int amount) {
    const auto save = FindSave(id);
    if (!save) {
        Log::Info("Fail to give friend points, No find Nighbor");
        return;
    }
    if (save->Friendship.GivePoints(amount)) {
        onLoveUp.Raise(id);
    }
    SaveProgress();
}

void NeighborsManager::UpdateStoryBeat(const std::string& id, bool isSubBeat) {
    const auto save = FindSave(id);
    if (!save) {
        Log::Info("There is no story to advance for the neighbour {}", id);
        return;
    }
    Friendship& friendship = save->Friendship;
    QoAnalytics::Send(
        "NeighborStoryBeat_Complated",
        {{"NeighborID", id}, {"Beat", friendship.StoryBeat()}, {"SubBeat", friendship.StorySubBeat()}});
    if (isSubBeat) {
        friendship.UpdateSubBeat();
    } else {
        friendship.UpdateBeat();
    }
    SaveProgress();
}

void NeighborsManager::ResetInteractionTime() {
    const DateTime longAgo = NTimeManager::CurrentTime().AddDays(-10);
    for (const auto& save : userNeighbords.neighbors) {
        save->Friendship.SetInterDates(longAgo, longAgo);
    }
    SaveProgress();
}

void NeighborsManager::AddNeighbor(const std::string& id, Controller controller) {
    if (!GetNeighborController(id)) {
        neighborsController.insert_or_assign(id, controller);
    }
}

NeighborsManager::Controller NeighborsManager::GetNeighborController(const std::string& id) const {
    return neighborsController.contains(id) ? neighborsController.at(id) : nullptr;
}

NeighborsManager::Controller NeighborsManager::SearchNeighborByID(const std::string& id) const {
    const Controller controller = GetNeighborController(id);
    if (!controller) {
        Log::Warning("No NeighborInteractionController found for ID {}", id);
    }
    return controller;
}

std::vector<NeighborsManager::Controller> NeighborsManager::Registered() const {
    std::vector<Controller> alive;
    for (const auto& [id, controller] : neighborsController) {
        if (controller) {
            alive.push_back(controller);
        }
    }
    return alive;
}

// The next zone's neighbours have yet to take their places: what waits for them, such as the dust laid clear
// of their bubbles, would otherwise go by where the last zone's stood.
void NeighborsManager::CleanNeighbors() {
    reload.Stop();
    readyInitilize = false;
    neighborsController.clear();
    neighbors.clear();
}

void NeighborsManager::Setup() {
    startUp.Stop();
    startUp = Spawn(StartUp());
}

Task<> NeighborsManager::StartUp() {
    co_await engine::EndOfFrame();
    co_await engine::Until([] { return *MirelGameManager::ReadyInitialized; });
    neighbors = Registered();
    engine::Random::Shuffle(neighbors);
    for (const Controller neighbor : neighbors) {
        neighbor->GenerateBehaviour();
    }
    EndStaleCoops();

    co_await engine::Until([] { return MirelGameManager::Instance()->FurnitureLoaded(); });
    co_await MirelGameManager::Instance()->WaitForHouseFurniture();
    for (const Controller neighbor : Registered()) {
        co_await engine::EndOfFrame();
        if (neighbor) {
            neighbor->Initilize();
        }
    }
    // Those who found no spot stood where they were before the others took theirs.
    for (const Controller neighbor : Registered()) {
        if (neighbor) {
            neighbor->StandClear();
        }
    }
    readyInitilize = true;
    // From then on for as long as the zone lasts: each frame only asks whether the view the game chose or the
    // HUD changed, and a full look is taken then, or every half a second for those who moved on their own.
    while (true) {
        co_await engine::NextFrame();
        KeepInView();
    }
}

// Once a talk, a screen or a tap on the task notice leaves the view to the HUD, whoever that view shows only
// in part steps into it. They go as the view begins to move there, judged in the view it is going to, so that
// by the time it rests they already stand where they will. Not while the player holds a character, during a
// talk or a close-up that hides the HUD, whose view is not the one left, nor while the player decorates.
void NeighborsManager::KeepInView() {
    constexpr float lookSeconds = 0.5f;
    const auto hud = MirelGameManager::MainHud();
    const auto camera = MirelGameManager::CameraController();
    const bool mayStep = hud && hud->IsShown() && camera && !*NeighborInteractionController::isInteraction &&
                         !CharacterDragingController::IsDragging() &&
                         !DecorationManager::Instance()->IsEditingModeOn();
    const bool changed = camera && (camera->Moves() != viewLookedAt || !lookedWhenAllowed);
    lookedWhenAllowed = mayStep;
    sinceLook += engine::Time::Delta();
    if (!mayStep || (!changed && sinceLook < lookSeconds)) {
        return;
    }
    viewLookedAt = camera->Moves();
    sinceLook = 0;
    for (const Controller neighbor : Registered()) {
        if (neighbor) {
            neighbor->StepIntoView();
        }
    }
}

// Whoever began a joint behaviour has resumed it by now. A partner who was not claimed would wait for ever.
void NeighborsManager::EndStaleCoops() {
    for (const auto& save : std::vector(userNeighbords.neighbors)) {
        const Controller neighbor = GetNeighborController(save->ID);
        if (!save->isInCoop || (neighbor && neighbor->HasJoinedCoop())) {
            continue;
        }
        save->isInCoop = false;
        SaveProgress();
        if (neighbor) {
            neighbor->GenerateBehaviour();
        }
    }
}

void NeighborsManager::ReloadNeighborsBehaviours() {
    if (!reload.IsRunning()) {
        reload = Spawn(Reloading());
    }
}

Task<> NeighborsManager::Reloading() {
    for (const Controller neighbor : Registered()) {
        if (neighbor) {
            neighbor->ReloadNeighbor();
        }
        co_await engine::Seconds(secondsBetweenReloads);
    }
}

void NeighborsManager::Validate(engine::Problems& problems) const {
    std::set<std::string> ids;
    for (const auto& record : neighborsInfoDatas) {
        if (record && !ids.insert(record->ID()).second) {
            problems.Add("two neighbours have the id {}", record->ID());
        }
    }
    if (!ids.contains(std::string(NeighborData::playerID))) {
        problems.Add("the roster needs the player's record");
    }
}

} // namespace trovelle
