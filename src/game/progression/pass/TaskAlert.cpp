/*
 * Drives the HUD alert that offers finished quests for claiming and, when there are none, names
 * the next pass quest to play. CheckQuestsCompleted brings the list of waiting items up to date
 * from the quest records, and ShowNextTask shows its last entry. A claim runs the same check,
 * which brings up the next item. While a pause is running nothing new is shown; it lasts for its
 * delay and then until no popup is open.
 */
#include "game/progression/pass/TaskAlert.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/progression/pass/ProgressPassManager.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/shell/localization/Localized.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr double pauseSeconds = 1;

int RewardOf(Quest quest) {
    const auto data = QuestDatabase::GetQuestById(quest);
    return data ? data->rewardAmount : 0;
}

// Collects the kinds in a list of their own, so ClaimDailyQuests can claim each one while it
// loops.
std::vector<Quest> ClaimableDailyQuests() {
    const auto data = MirelGameManager::QuestManager()->TrackedQuestsData();
    std::vector<Quest> kinds;
    for (const ActiveQuest& quest : data.repeatableQuests) {
        if (data.IsRedeemable(quest)) {
            kinds.push_back(quest.questId);
        }
    }
    return kinds;
}

int DailyReward() {
    int coins = 0;
    for (const Quest quest : ClaimableDailyQuests()) {
        coins += RewardOf(quest);
    }
    return coins;
}

// Picks the first unclaimed quest in list order, leaving out the stage's own.
std::optional<Quest> NextPassQuest() {
    for (const ActiveQuest& quest : MirelGameManager::QuestManager()->GetMilestoneActiveQuests()) {
        if (!quest.isRedeemed && quest.questId != Quest::ComplateQuest) {
            return quest.questId;
        }
    }
    return std::nullopt;
}

} // namespace

DESCRIBE(TaskAlert, Component) {
    type.Field("animator", &TaskAlert::animator).Required();
    type.Field("canvasGroup", &TaskAlert::canvasGroup).Required();
    type.Field("description", &TaskAlert::description).Required();
    type.Field("amountReward", &TaskAlert::amountReward).Required();
    type.Field("iconReward", &TaskAlert::iconReward).Required();
    type.Field("uiAlert", &TaskAlert::uiAlert).Required();
    type.Field("claimButton", &TaskAlert::claimButton).Required();
    // The first picture stands for pass quests and the last for the daily bundle, so the order
    // matters and the list needs at least one entry.
    type.Field("iconsSprites", &TaskAlert::iconsSprites).Required();
}

void TaskAlert::Awake() {
    claimButton->onClick.Add(this, &TaskAlert::Claim);
    MirelTutorialController::OnFinishTutorial->Add(this, &TaskAlert::ShowAlert);
}

void TaskAlert::OnEnable() {
    QuestManager::OnMilestoneQuestProgressed->Add(this, &TaskAlert::AddCompletedQuest);
    QuestManager::OnRepeatableQuestProgressed->Add(this, &TaskAlert::AddCompletedQuest);
    canvasGroup->SetInteractable(false);
    // Quests go on while the HUD is switched off.
    ShowAlert();
}

void TaskAlert::OnDisable() {
    QuestManager::OnMilestoneQuestProgressed->RemoveAll(this);
    QuestManager::OnRepeatableQuestProgressed->RemoveAll(this);
}

void TaskAlert::ShowAlert() {
    // Restarts the delay: calls at 0 and 0.6 seconds lead to one check at 1.6, if no popup is
    // open.
    pause.Stop();
    pause = StartRoutine(Resuming(pauseSeconds));
}

Task<> TaskAlert::Resuming(double seconds) {
    co_await engine::Seconds(seconds);
    co_await engine::While([] { return Zelt::PopUp()->IsAnyPopupOpen(); });
    // This routine is still running here, and ShowNextTask shows nothing while the handle says so.
    // It is therefore cleared before the check.
    pause = {};
    CheckQuestsCompleted();
}

void TaskAlert::HideAlert() {
    animator->ResetTrigger("Enter");
    animator->Play("Closed");
    canvasGroup->SetInteractable(false);
}

void TaskAlert::CheckQuestsCompleted() {
    const auto quests = MirelGameManager::QuestManager();
    const auto data = quests->TrackedQuestsData();
    // The daily quests wait as one item, and only when all are complete: with 2 of 3 complete,
    // none is offered yet.
    SetWaiting(dailyBundle, quests->AreAllRepeatableActiveQuestsCompleted() &&
                                !quests->AreAllRepeatableActiveQuestsRedeemed());
    for (const ActiveQuest& quest : data.milestoneQuests) {
        SetWaiting(quest.questId, data.IsRedeemable(quest));
    }
    ShowNextTask();
}

// Keeps each item at most once. One that is already waiting keeps its place when it is found
// again.
void TaskAlert::SetWaiting(TaskItem item, bool waiting) {
    if (!waiting) {
        std::erase(tasksCompleted, item);
    } else if (std::ranges::count(tasksCompleted, item) == 0) {
        tasksCompleted.push_back(item);
    }
}

// Ignores which quest was claimed and reads the states again, so the claim must be recorded before
// this call.
void TaskAlert::RemoveQuestCompleted(Quest /*quest*/) {
    HideAlert();
    CheckQuestsCompleted();
}

void TaskAlert::RemoveStageCompleteQuest(Quest quest) {
    // Dropped directly, because the next check comes only after the pause that ShowAlert starts.
    SetWaiting(quest, false);
    HideAlert();
    ShowAlert();
}

void TaskAlert::ShowNextTask() {
    if (!MirelTutorialController::AllBlocksFinished() || pause.IsRunning()) {
        return;
    }
    const bool claimable = !tasksCompleted.empty();
    // An empty item stands for the daily bundle when something is claimable, and for no quest at
    // all when not. If the list holds the bundle and then PurchaseClothes, the clothes quest is
    // shown first.
    if (const TaskItem quest = claimable ? tasksCompleted.back() : NextPassQuest()) {
        ShowQuest(*quest);
        Enter(claimable);
    } else if (claimable) {
        description->GetComponent<Localized>()->SetKey("Pass_DailiesDone");
        ShowReward(iconsSprites.back(), DailyReward());
        Enter(true);
    } else {
        canvasGroup->SetInteractable(false);
        animator->ResetTrigger("Enter");
        animator->SetTrigger("Exit");
    }
}

void TaskAlert::ShowQuest(Quest quest) const {
    description->GetComponent<Localized>()->SetKey(quest == Quest::ComplateQuest ? "Pass_StageDone"
                                                                                 : engine::EnumName(quest));
    ShowReward(iconsSprites.front(), RewardOf(quest));
}

void TaskAlert::ShowReward(Ref<engine::Picture> icon, int amount) const {
    iconReward->SetPicture(icon);
    iconReward->SetActive(amount > 0);
    amountReward->SetActive(amount > 0);
    amountReward->SetText(fmt::format("+{}", amount));
}

// A quest still to be done is shown as a reminder, without highlight, and lets taps through to
// what lies beneath.
void TaskAlert::Enter(bool claimable) const {
    animator->ResetTrigger("Exit");
    animator->SetTrigger("Enter");
    animator->SetBool("Highlight", claimable);
    canvasGroup->SetInteractable(claimable);
    canvasGroup->SetBlocksRaycasts(claimable);
    uiAlert->SetActive(claimable);
}

void TaskAlert::Claim() {
    if (tasksCompleted.empty()) {
        return;
    }
    if (const TaskItem quest = tasksCompleted.back()) {
        ClaimPassQuest(*quest);
    } else {
        ClaimDailyQuests();
    }
    // After a finished stage the pause is running, so this updates the list but shows nothing yet.
    CheckQuestsCompleted();
}

void TaskAlert::ClaimDailyQuests() {
    // Added up first, because the sum covers only claimable quests and would miss those claimed in
    // the loop.
    const int coins = DailyReward();
    for (const Quest quest : ClaimableDailyQuests()) {
        MirelGameManager::QuestManager()->FinishRepeatableActiveQuest(quest);
        ProgressPassManager::ReportRedeemed(quest);
    }
    MirelGameManager::CurrencyController()->AddTo(CurrencyType::SoftCurrency01, coins,
                                                  WorldPointOf(iconReward->GetNode()));
}

void TaskAlert::ClaimPassQuest(Quest quest) {
    const auto quests = MirelGameManager::QuestManager();
    const auto pass = MirelGameManager::ProgressPassManager();
    quests->FinishMilestoneActiveQuest(quest);
    ProgressPassManager::ReportRedeemed(quest);
    if (quest == Quest::ComplateQuest) {
        // Hides the alert and starts the pause before the stage pays out, so that no new item is
        // shown meanwhile.
        RemoveStageCompleteQuest(quest);
        pass->FinishProgressStage();
        return;
    }
    MirelGameManager::CurrencyController()->AddTo(CurrencyType::HardCurrency01, RewardOf(quest),
                                                  WorldPointOf(iconReward->GetNode()));
    // Comes after the claim and counts it towards the stage. The stage's own quest has returned
    // above and does not count itself.
    quests->UpdateQuestProgress(Quest::ComplateQuest);
    pass->MissionFinished(quest);
}

} // namespace trovelle
