/*
 * Sets up the compacts on waking, follows which one belongs to the current zone, and decides
 * whether the map hint is raised. That decision is held in toggleTutorial, which is set when a
 * compact is ready to be unlocked or when a task elsewhere calls for attention, if need be after
 * polling. A zone switch clears it and checks the tasks again. The grid queries read and change
 * the statuses inside the compacts, so they depend on Awake having initialised these.
 */
#include "game/house/compacts/CompactZonesManager.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Count.hpp"
#include "engine/base/Search.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tutorials/badges/PassiveTutorialManager.hpp"

namespace trovelle {

namespace {

constexpr double pollSeconds = 0.15;

// Filters a copy of the active list, so the tracked tasks themselves are not removed.
std::vector<TaskRecord> TasksElsewhere(const CompactData& here) {
    auto tasks = MirelGameManager::NeighborTaskManager()->TrackedTaskSave().ActiveTask;
    std::erase_if(tasks, [&](const TaskRecord& task) { return task->NeighborID == here.NeighborID(); });
    return tasks;
}

// The key is a pointer to a getter, which lets one search serve both the compact's id and the
// neighbour's.
Ref<CompactData> FindBy(const std::vector<Ref<CompactData>>& compacts,
                        const std::string& (CompactData::*key)() const, const std::string& wanted) {
    const auto found =
        engine::FirstOrEmpty(compacts, [&](auto compact) { return ((*compact).*key)() == wanted; });
    if (!found) {
        Log::Info("FAIL TO OBTAIN COMPACT DATA BY ID {}", wanted);
    }
    return found;
}

} // namespace

DESCRIBE(CompactZonesManager, Component) {
    type.Field("compactDatas", &CompactZonesManager::compactDatas).Required();
}

void CompactZonesManager::Validate(engine::Problems& problems) const {
    if (compactDatas.empty()) {
        problems.Add("it lists no compact");
    }
}

void CompactZonesManager::Awake() {
    for (const auto compact : compactDatas) {
        compact->Initilize();
    }
    // The compacts are set up without waiting, while Init needs the zone and the currency
    // controller and so is put off.
    MirelGameManager::WaitInitilized(0, {this, &CompactZonesManager::Init});
}

void CompactZonesManager::Init() {
    // Must come first, as CheckTaskInZone dereferences the current compact.
    currentCompactData = GetCompactZoneByID(MirelGameManager::Instance()->ZoneInt());
    MirelGameManager::OnSwitchZone->Add(this, &CompactZonesManager::UpdateCurrentZone);
    MirelGameManager::CurrencyController()->onLevelUp.Add(this, &CompactZonesManager::OnUpdateLevel);
    CheckTaskInZone();
    OnUpdateLevel();
    // Still needed after OnUpdateLevel, which leaves the hint alone when CheckTaskInZone has
    // already set the flag.
    UpdateNotifyTutorial();
}

std::vector<Ref<CompactData>> CompactZonesManager::OwnedCompacts() const {
    auto owned = compactDatas;
    std::erase_if(owned, [](auto compact) { return !compact->IsUnlocked() && !compact->IsReadyUnlock(); });
    return owned;
}

Ref<CompactData> CompactZonesManager::GetCompactZoneByID(int zone) const {
    const auto found = engine::FirstOrEmpty(
        compactDatas, [zone](auto compact) { return compact->ActivitySceneID() == zone; });
    // Throws on an empty list, which is why Validate insists on at least one compact.
    return found ? found : compactDatas.at(0);
}

Ref<CompactData> CompactZonesManager::GetCompactDataByID(const std::string& compactId) const {
    return FindBy(compactDatas, &CompactData::ID, compactId);
}

Ref<CompactData> CompactZonesManager::GetCompactDataByNeighborID(const std::string& neighborId) const {
    return FindBy(compactDatas, &CompactData::NeighborID, neighborId);
}

CompactData::UnlockableGridData* CompactZonesManager::GetUnlockableGridData(const std::string& compactId,
                                                                            const std::string& gridId) const {
    const auto compact = GetCompactDataByID(compactId);
    if (!compact) {
        return nullptr;
    }
    auto* area = compact->FindArea(gridId);
    if (!area) {
        Log::Info("FAIL TO FIND GRID UNLOCKED BY ID {}", gridId);
    }
    return area;
}

bool CompactZonesManager::IsGridUnlocked(const std::string& compactId, const std::string& gridId) const {
    const auto* area = GetUnlockableGridData(compactId, gridId);
    return area && area->status->isUnlocked;
}

int CompactZonesManager::GetGridRestoreLevel(const std::string& compactId, const std::string& gridId) const {
    const auto* area = GetUnlockableGridData(compactId, gridId);
    return area ? area->status->restorationLevel : 0;
}

const std::vector<MenuDecoItem>* CompactZonesManager::GetRestoreDecosByLevel(
    const std::string& compactId, const std::string& gridId) const {
    const auto* area = GetUnlockableGridData(compactId, gridId);
    if (!area) {
        return nullptr;
    }
    // Levels count from zero: with three entries, level 2 offers the last one and level 3 gives
    // null. A negative level becomes a huge number in the cast and gives null as well.
    const auto level = static_cast<size_t>(area->status->restorationLevel);
    return level < area->decorRestoration.size() ? &area->decorRestoration[level].menuItems : nullptr;
}

void CompactZonesManager::RestoreDecoLevelup(const std::string& compactId, const std::string& gridId) const {
    if (const auto* area = GetUnlockableGridData(compactId, gridId)) {
        int& level = area->status->restorationLevel;
        // With a highest level of 3, level 2 becomes 3 and level 3 stays there. The reference
        // leads into the shared status, so the compact's record changes with it.
        level = engine::Clamp(engine::AddToCount(level, 1, "a restoration's level"), 0,
                              area->maxLevelRestoration);
        // This look-up cannot come back empty, because the area was found through the same compact
        // id.
        GetCompactDataByID(compactId)->SaveProgress();
    }
}

void CompactZonesManager::UpdateCurrentZone(int zone) {
    // CheckTaskInZone may return without starting a new poll, and the old one would then run on
    // and raise the hint later.
    checkTaskCorutine.Stop();
    toggleTutorial = false;
    currentCompactData = GetCompactZoneByID(zone);
    CheckTaskInZone();
    UpdateNotifyTutorial();
}

void CompactZonesManager::OnUpdateLevel() {
    // Once set, the flag holds until the zone changes, so further level-ups need no check.
    if (!toggleTutorial) {
        toggleTutorial =
            std::ranges::any_of(compactDatas, [](auto compact) { return compact->IsReadyUnlock(); });
        UpdateNotifyTutorial();
    }
}

void CompactZonesManager::CheckTaskInZone() {
    const auto tasks = TasksElsewhere(*currentCompactData);
    if (tasks.empty()) {
        return;
    }
    // Here only the flag is set, and the callers update the hint afterwards. The polling routine
    // ends long after they have returned, so it updates the hint itself.
    if (tasks.front()->IsActiveTask()) {
        toggleTutorial = true;
    } else {
        checkTaskCorutine = StartRoutine(CheckingTask());
    }
}

Task<> CompactZonesManager::CheckingTask() {
    const auto hasRested = [](const TaskRecord& task) {
        return task->status == StatusTask::Completed && !task->IsOnCooldown();
    };
    // Waits before the first check, then fetches the tasks anew each round, so changes to them are
    // noticed. An empty list satisfies none_of, so the polling simply goes on.
    do {
        co_await engine::Seconds(pollSeconds);
    } while (std::ranges::none_of(TasksElsewhere(*currentCompactData), hasRested));
    toggleTutorial = true;
    UpdateNotifyTutorial();
}

void CompactZonesManager::UpdateNotifyTutorial() const {
    // The flag goes in inverted: a raised hint is one marked as not yet seen.
    PassiveTutorialManager::MarkSeen(PassiveTutorialID, !toggleTutorial);
}

} // namespace trovelle
