/*
 * Runs the progress pass: it loads the stages, gives the current one its missions, pays its reward
 * and keeps the daily quests filled. PassLevel is the index of the current stage in
 * passLevelDatas, which Awake sorts by level before anything reads it. StageGoals turns stage data
 * into quest goals, AssignStageQuests hands them to the QuestManager, and FinishProgressStage
 * pays, resets and loads again. Daily quests take a separate path through RefillDailyQuests and
 * work even when maxLvToShow turns the stages off.
 */
#include "game/progression/pass/ProgressPassManager.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/generic/Enumeration.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/economy/store/FurnitureDraws.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/house/unlocking/RoomsManager.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/progression/balance/LevelRewards.hpp"
#include "game/progression/pass/ProgressPass_BFD.hpp"
#include "game/progression/pass/TaskAlert.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/shell/time/TimersManager.hpp"

namespace trovelle {
namespace {

constexpr float refillSeconds = 0.5f;
/// The counters that start from 0 again with each stage.
constexpr Quest stageCounters[] = {
    Quest::PerformConcerts, Quest::IdolLevel,          Quest::RoomsUnlocked,    Quest::IdolsUnlocked,
    Quest::EvolvedIdols,    Quest::PurchaseFurnitures, Quest::PurchaseLocation, Quest::FinishUpgradingConcert,
    Quest::ComplateQuest};

Ref<QuestManager> Quests() {
    return MirelGameManager::QuestManager();
}

void ReportMissions(int missions) {
    QoAnalytics::Send("Road_to_PlayerLevel",
                      {{"Value", ProgressPassManager::PassLevel}, {"Missions", missions}});
}

// Counts the rooms whose record is not completed, leaving out those that the player owns without
// having unlocked them. Such rooms came with the house and can't be opened for a mission.
int RoomsLeftToOpen() {
    return static_cast<int>(std::ranges::count_if(FurnitureDraws::AllRooms(), [](const auto& room) {
        const auto record = MirelGameManager::RoomsManager()->GetRoom(room->ID());
        const bool cameWithTheHouse = room->GetAmount() > 0 && !record.isUnlocked;
        return !record.isCompleted && !cameWithTheHouse;
    }));
}

/// The house has only so many rooms; everything else can be done again and again.
bool CanBeReached(Quest quest, int goal) {
    // The goal is held against the all-time count plus what remains. With 3 rooms opened and 4
    // left, a goal of 7 can be reached and a goal of 8 can't.
    return quest != Quest::RoomsUnlocked ||
           Quests()->GetTrackedQuest(quest).allTimeProgress + RoomsLeftToOpen() >= goal;
}

void Give(Ref<InventoryItemData> item) {
    item->AddAmount(1);
    // A decoration pack does more than raise its own amount: the products of each set in it are
    // also added to the store's items.
    if (const auto pack = item.As<DecoPackInventoryData>()) {
        for (const auto& store : pack->FurnitureSetToUnlock()) {
            MirelGameManager::FurnitureDatabaseManager()->AddNewsetsItems(store->GetAllProducts());
        }
    }
}

} // namespace

DESCRIBE(ProgressPassManager, Component) {
    type.Field("initialQuests", &ProgressPassManager::initialQuests);
    type.Field("dailyQuestCount", &ProgressPassManager::dailyQuestCount);
    type.Field("dressingQuest", &ProgressPassManager::dressingQuest);
    type.Field("maxLvToShow", &ProgressPassManager::maxLvToShow);
    type.Method("AssignFirstDailyQuests", &ProgressPassManager::AssignFirstDailyQuests);
}

void ProgressPassManager::Awake() {
    passLevelDatas = engine::Assets::LoadAll<ProgressPassLevelData>("ProgressPassLevels");
    // PassLevel indexes this list, so the order of the stages must come from their level and not
    // from the order in which the assets load.
    std::ranges::stable_sort(passLevelDatas, {}, [](const auto& stage) { return stage->level; });
    Quests()->HoldGoals(maxLvToShow > 0 ? StageGoals() : std::vector<std::pair<Quest, int>>{});
    LoadProgressPass();
    // Only for a player with no daily quests at all; those already active are kept.
    if (Quests()->GetAllRepeatableActiveQuests().empty()) {
        AssignFirstDailyQuests();
    }
}

// The listener is added before the status check, so that a completion raised during the check is
// heard as well. OnDisable takes back both the listener and the timer.
void ProgressPassManager::OnEnable() {
    QuestManager::OnRepeatableQuestComplete->Add(this, &ProgressPassManager::OnQuestCompleted);
    Quests()->CheckActiveQuestsStatus();
    TimersManager::SetLoopableTimer(refillSeconds, {this, &ProgressPassManager::UpdateTimer});
}

void ProgressPassManager::OnDisable() {
    QuestManager::OnRepeatableQuestComplete->RemoveAll(this);
    TimersManager::ClearTimer({this, &ProgressPassManager::UpdateTimer});
}

void ProgressPassManager::OnQuestCompleted(Quest quest) {
    if (Quests()->IsRepeatableActiveQuestRedeemable(quest)) {
        Log::Info("Quest complete {}", engine::EnumName(quest));
    }
}

Ref<ProgressPassLevelData> ProgressPassManager::CurrentLevelData() const {
    // Gives null when no stages were loaded, which the callers here test for. Otherwise PassLevel
    // has to be at least 0 and below the number of stages.
    return passLevelDatas.empty() ? nullptr : passLevelDatas[PassLevel];
}

// Searches the stages in level order, so an item that several of them reward is credited to the
// lowest. Gives null if none has it.
Ref<ProgressPassLevelData> ProgressPassManager::FindPassDataFromInventoryID(const std::string& id) const {
    for (const auto& stage : passLevelDatas) {
        if (std::ranges::count(stage->itemsReward, id) > 0) {
            return stage;
        }
    }
    return nullptr;
}

Ref<TaskAlert> ProgressPassManager::TaskAlert() const {
    // The namespace is spelled out because, inside this class, the plain name means this method
    // and not the type.
    return OneInScene<trovelle::TaskAlert>();
}

// A maxLvToShow of 0 or less switches the stages off: no missions are assigned and no event is
// raised. Otherwise the missions are assigned before the listeners of OnLoadedProgressPass run.
void ProgressPassManager::LoadProgressPass() {
    if (maxLvToShow <= 0) {
        return;
    }
    AssignStageQuests();
    Spawn(ReportStageLoaded());
    OnLoadedProgressPass.Raise();
}

void ProgressPassManager::AssignStageQuests() const {
    const auto stage = CurrentLevelData();
    // Missions that are already active are left alone, so loading the pass again doesn't replace
    // them.
    if (!stage || !Quests()->GetMilestoneActiveQuests().empty()) {
        return;
    }
    std::vector<Quest> kinds;
    std::vector<int> goals;
    for (const auto& [kind, goal] : StageGoals()) {
        // The lists are handed over only after the whole loop, so a single goal out of reach means
        // that none of the stage's missions is assigned.
        if (kind != Quest::ComplateQuest && !CanBeReached(kind, goal)) {
            return;
        }
        kinds.push_back(kind);
        goals.push_back(goal);
    }
    Quests()->GenerateActiveMilestoneQuests(kinds, goals);
}

// Pairs the stage's quest names with their targets by position. A name that isn't in the database
// is skipped without shifting the targets of those after it, and a quest without a target takes
// its own goal: with targets 5 and 2 for three names, the third uses the goal from the database.
std::vector<std::pair<Quest, int>> ProgressPassManager::StageGoals() const {
    const auto stage = CurrentLevelData();
    if (!stage) {
        return {};
    }
    std::vector<std::pair<Quest, int>> goals;
    for (size_t i = 0; i < stage->questsToAssign.size(); ++i) {
        if (const auto quest = QuestDatabase::GetQuestByName(stage->questsToAssign[i])) {
            goals.emplace_back(quest->questId,
                               i < stage->questTarget.size() ? stage->questTarget[i] : quest->goal);
        }
    }
    if (QuestDatabase::GetQuestById(Quest::ComplateQuest)) {
        // Its goal is the number of missions found above, read before this one is added. Four
        // names of which one is unknown give a goal of 3.
        goals.emplace_back(Quest::ComplateQuest, static_cast<int>(goals.size()));
    }
    return goals;
}

Task<> ProgressPassManager::ReportStageLoaded() {
    // Lets the current frame finish first, so the update comes after the missions were assigned
    // and the load event was raised.
    co_await engine::EndOfFrame();
    if (Quests()->TrackedQuestsData().GetMilestoneActiveQuest(Quest::FinishUpgradingConcert)) {
        Quests()->UpdateQuestProgress(Quest::FinishUpgradingConcert);
    }
}

// The reward is paid first, while the stage is still in place. The active missions have to be
// cleared before LoadProgressPass, since AssignStageQuests does nothing while any are left; the
// counters are set to 0 before that too, so that new missions don't start with old progress.
void ProgressPassManager::FinishProgressStage() {
    GiveReward();
    ReportMissions(0);
    for (const Quest counter : stageCounters) {
        Quests()->OverrideQuestProgress(counter, 0);
    }
    Quests()->ClearMilestoneActiveQuest();
    LoadProgressPass();
}

void ProgressPassManager::GiveReward() const {
    const auto stage = CurrentLevelData();
    if (!stage) {
        return;
    }
    const auto currencies = MirelGameManager::CurrencyController();
    // Passed along with both currency payments as their starting point. It needs a main camera,
    // even for a stage that rewards only items.
    const Vec2 middleOfView = engine::Camera::Main()->GetNode().Position();
    if (stage->coinsReward > 0) {
        currencies->AddTo(CurrencyType::SoftCurrency01, stage->coinsReward, middleOfView);
    }
    if (stage->gemsReward > 0) {
        currencies->AddTo(CurrencyType::HardCurrency01, stage->gemsReward, middleOfView);
    }
    if (!stage->itemsReward.empty()) {
        ShowBFDItems(*stage);
    }
}

void ProgressPassManager::ShowBFDItems(const ProgressPassLevelData& progressData) {
    std::vector<Ref<InventoryItemData>> shown;
    for (const std::string& id : progressData.itemsReward) {
        // An id that is no number is looked up as 0, and one without an item is skipped.
        const auto item = InventoryDatabase::GetItemByID(engine::ParseInt(id).value_or(0));
        if (!item) {
            continue;
        }
        Give(item);
        // Each entry is given, but a repeated item is shown once: ids 7, 7 and 9 give two of item
        // 7 and one of item 9, and list two items. The popup gets PassLevel + 1 because PassLevel
        // counts from 0.
        if (std::ranges::count(shown, item) == 0) {
            shown.push_back(item);
        }
    }
    MirelGameManager::MainHud()
        ->CallModalPopupWithName("ProgressPass_BFD", false)
        .As<ProgressPass_BFD>()
        ->SetData(shown, PassLevel + 1);
}

void ProgressPassManager::ReportRedeemed(Quest quest) {
    QoAnalytics::Send("DailyQuest_Redeem", {{"QuestName", Enumeration::ToString(quest)}});
    // The set counts as complete only if this quest is already marked as redeemed when the call is
    // made.
    if (Quests()->AreAllRepeatableActiveQuestsRedeemed()) {
        QoAnalytics::Send("DailyQuest_SetComplete");
    }
}

void ProgressPassManager::MissionFinished(Quest quest) const {
    // ComplateQuest counts the other missions, so finishing it is not reported as a mission of its
    // own.
    if (quest != Quest::ComplateQuest) {
        ReportMissions(GetMissionsCompleted());
    }
}

int ProgressPassManager::GetMissionsCompleted() {
    return static_cast<int>(
        std::ranges::count_if(Quests()->GetMilestoneActiveQuests(), &ActiveQuest::isRedeemed));
}

float ProgressPassManager::GetProgressionStage(Ref<ProgressPassLevelData> levelData) const {
    size_t missions = 0;
    for (const auto& stage : passLevelDatas) {
        missions += stage->questsToAssign.size();
        if (stage == levelData && missions > 0) {
            return static_cast<float>(GetMissionsCompleted()) / missions;
        }
    }
    return 0;
}

void ProgressPassManager::AssignFirstDailyQuests() const {
    Quests()->StartCustomActiveQuests(initialQuests);
}

// Does nothing while there are enough quests and none is claimed, which lets timers call it
// freely. Otherwise the unclaimed ones are passed on as preserved and all current ones as
// excluded, claimed ones included. With a count of 3, A claimed and B and C open, B and C are
// preserved and A, B and C are all excluded from the draw.
void ProgressPassManager::RefillDailyQuests(int count) const {
    const auto current = Quests()->GetAllRepeatableActiveQuests();
    if (std::ssize(current) >= count && std::ranges::none_of(current, &ActiveQuest::isRedeemed)) {
        return;
    }
    Log::Info("RELOAD DAILY QUEST");
    std::vector<Quest> preserved;
    std::vector<Ref<QuestData>> excluded;
    // With no dress left to buy, the dressing quest couldn't be fulfilled, so it is kept out of
    // the draw. If it is already active and unclaimed, it is still preserved below.
    if (!MirelGameManager::DressingDatabaseManager()->HasDressToBuy()) {
        excluded.push_back(dressingQuest);
    }
    for (const ActiveQuest& quest : current) {
        excluded.push_back(QuestDatabase::GetQuestById(quest.questId));
        if (!quest.isRedeemed) {
            preserved.push_back(quest.questId);
        }
    }
    Quests()->GenerateNewRepeatableQuests(count, preserved, excluded);
}

} // namespace trovelle
