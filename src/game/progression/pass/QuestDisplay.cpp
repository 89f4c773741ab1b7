/*
 * Draws one quest card and carries out its claim. Setup stores a copy of the quest and redraws
 * everything from it, with progress and claimability asked of the quest manager. A tap on the
 * claim button records the claim there first, then reports and pays it, and finally tells the
 * listeners and the alert. The same card serves stage quests and daily ones, and the flag given to
 * Setup decides which of the two the manager is asked about.
 */
#include "game/progression/pass/QuestDisplay.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/progression/balance/LevelRewards.hpp"
#include "game/progression/pass/ProgressPassManager.hpp"
#include "game/progression/pass/ProgressPass_BFD.hpp"
#include "game/progression/pass/TaskAlert.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

using HudAction = void (MainHudController::*)();

/// Null for a quest that is done out in the world.
HudAction ScreenFor(Quest quest) {
    // GoToComplete calls the result on the HUD. A kind without a case makes it close the
    // surrounding popup instead.
    switch (quest) {
        case Quest::PerformAConcert:
            return &MainHudController::OpenConcert;
        case Quest::PurchaseFurniture:
            return &MainHudController::OpenStoreFurniture;
        case Quest::PurchaseGacha:
            return &MainHudController::OpenStorePopup;
        case Quest::PurchaseClothes:
            return &MainHudController::OpenStoreClothes;
        default:
            return nullptr;
    }
}

} // namespace

DESCRIBE(QuestDisplay, Component) {
    type.Field("claimButton", &QuestDisplay::claimButton).Required();
    type.Field("progressSlider", &QuestDisplay::progressSlider).Required();
    type.Field("questTitle", &QuestDisplay::questTitle).Required();
    type.Field("questProgress", &QuestDisplay::questProgress).Required();
    type.Field("rewardAmount", &QuestDisplay::rewardAmount).Required();
    type.Field("rewardImage", &QuestDisplay::rewardImage).Required();
    type.Field("completedOverlay", &QuestDisplay::completedOverlay).Required();
    type.Field("redeemedOverlay", &QuestDisplay::redeemedOverlay).Required();
    type.Field("goButton", &QuestDisplay::goButton).Required();
    type.Field("coinsIcon", &QuestDisplay::coinsIcon);
    type.Field("shardsIcon", &QuestDisplay::shardsIcon);
    type.Field("academyIcon", &QuestDisplay::academyIcon);
    type.Field("furnitureIcon", &QuestDisplay::furnitureIcon);
    type.Field("normalReward", &QuestDisplay::normalReward).Required();
    type.Field("bigReward", &QuestDisplay::bigReward).Required();
    type.Field("rewardIcons", &QuestDisplay::rewardIcons);
    type.Method("GoToComplete", &QuestDisplay::GoToComplete);
}

void QuestDisplay::Awake() {
    claimButton->onClick.Add(this, &QuestDisplay::OnClick);
}

// Can be called again on a card already shown, as ProgressQuests does with the stage's own card.
// It leaves onRedem alone, so listeners added earlier stay.
void QuestDisplay::Setup(const ActiveQuest& activeQuest, bool milestone, int currentLevel) {
    assignedActiveQuest = activeQuest;
    isMilestone = milestone;
    const Quest kind = activeQuest.questId;
    // Levels count from 0 and titles from 1, so level 0 is shown as stage 1. Other kinds use their
    // enum name as the text key.
    questTitle->SetText(kind == Quest::ComplateQuest
                            ? Localization::GetFormat("Stage_Title", currentLevel + 1)
                            : Localization::Get(engine::EnumName(kind)));
    ShowProgress();
    ShowReward(QuestDatabase::GetQuestById(kind));
    ShowState();
}

void QuestDisplay::ShowProgress() const {
    // A negative goal becomes 0, because std::clamp needs a lower bound no greater than its upper
    // one.
    const int goal = std::max(assignedActiveQuest.goal, 0);
    const int done = std::clamp(
        MirelGameManager::QuestManager()->TrackedQuestsData().Progress(assignedActiveQuest), 0, goal);
    // Progress past the goal is cut: 5 of 3 reads 3/3 with a full bar. A goal of 0 reads 0/0 and
    // also fills the bar, without a division by zero.
    questProgress->SetText(fmt::format("{}/{}", done, goal));
    progressSlider->SetFillAmount(goal > 0 ? static_cast<float>(done) / goal : 1);
}

// Without quest data both reward areas are hidden. An amount of 0 hides the plain one too.
void QuestDisplay::ShowReward(Ref<QuestData> data) const {
    const bool isBig = data && data->reward == QuestReward::Other;
    normalReward->SetActive(data && !isBig && data->rewardAmount > 0);
    bigReward->SetActive(isBig);
    if (isBig) {
        ShowStageItems();
    } else if (data) {
        rewardAmount->SetText(fmt::format("+{}", data->rewardAmount));
        // GiveReward makes the same choice of currency, so the two must change together.
        rewardImage->SetPicture(data->reward == QuestReward::HardCurrency ? shardsIcon : coinsIcon);
    }
}

void QuestDisplay::ShowStageItems() const {
    std::vector<Ref<engine::Picture>> icons;
    for (const std::string& id : MirelGameManager::ProgressPassManager()->CurrentLevelData()->itemsReward) {
        // An id that is not a number is looked up as 0. An id with no item adds no icon, so later
        // icons move up instead of leaving a gap.
        const auto item = InventoryDatabase::GetItemByID(engine::ParseInt(id).value_or(0));
        if (item.As<DecoPackInventoryData>()) {
            icons.push_back(furnitureIcon);
        } else if (item) {
            icons.push_back(NeighborhoodUnlockedBy(item) ? academyIcon : item->Icon());
        }
    }
    // Makes one entry per slot: with 3 slots, 2 icons gain an empty third, which switches its slot
    // off, while a fourth icon would be dropped.
    icons.resize(rewardIcons.size());
    for (size_t i = 0; i < icons.size(); ++i) {
        rewardIcons[i]->SetActive(bool(icons[i]));
        rewardIcons[i]->SetPicture(icons[i]);
    }
}

void QuestDisplay::ShowState() const {
    // IsRedeemable is false for a claimed quest, so at most one overlay shows. The go button needs
    // both to be off.
    const bool redeemable = IsRedeemable();
    const bool redeemed = assignedActiveQuest.isRedeemed;
    completedOverlay->SetActive(redeemable);
    redeemedOverlay->SetActive(redeemed);
    goButton->SetActive(!redeemable && !redeemed && assignedActiveQuest.questId != Quest::ComplateQuest);
    claimButton->SetInteractable(redeemable);
}

bool QuestDisplay::IsRedeemable() const {
    const auto quests = MirelGameManager::QuestManager();
    const Quest kind = assignedActiveQuest.questId;
    return !assignedActiveQuest.isRedeemed && (isMilestone ? quests->IsMilestoneActiveQuestRedeemable(kind)
                                                           : quests->IsRepeatableActiveQuestRedeemable(kind));
}

void QuestDisplay::OnClick() {
    // Asked again at the tap, since the button keeps the state of the last ShowState.
    if (!IsRedeemable()) {
        return;
    }
    const auto quests = MirelGameManager::QuestManager();
    const auto pass = MirelGameManager::ProgressPassManager();
    const Quest kind = assignedActiveQuest.questId;
    if (isMilestone) {
        quests->FinishMilestoneActiveQuest(kind);
        pass->MissionFinished(kind);
        // Counts the claim towards the stage before onRedem is raised, so that the stage's card is
        // redrawn with the new count.
        quests->UpdateQuestProgress(Quest::ComplateQuest);
    } else {
        quests->FinishRepeatableActiveQuest(kind);
    }
    ProgressPassManager::ReportRedeemed(kind);
    GiveReward();
    // Changes only the card's own copy, so that ShowState draws it as claimed without another
    // Setup.
    assignedActiveQuest.isRedeemed = true;
    ShowState();
    onRedem.Raise();
    onRedem.Clear();
    pass->TaskAlert()->RemoveQuestCompleted(kind);
}

void QuestDisplay::GiveReward() const {
    const auto data = QuestDatabase::GetQuestById(assignedActiveQuest.questId);
    // Other is not paid here: claiming the stage's card leads through onRedem to
    // FinishProgressStage, which gives the items.
    if (data && data->reward != QuestReward::Other) {
        const auto currency = data->reward == QuestReward::HardCurrency ? CurrencyType::HardCurrency01
                                                                        : CurrencyType::SoftCurrency01;
        MirelGameManager::CurrencyController()->AddTo(currency, data->rewardAmount,
                                                      WorldPointOf(rewardImage->GetNode()));
    }
}

void QuestDisplay::GoToComplete() {
    Log::Info("{}", engine::EnumName(assignedActiveQuest.questId));
    if (const HudAction open = ScreenFor(assignedActiveQuest.questId)) {
        // Comes before the HUD call, so that a popup opened there is not closed as well.
        Zelt::PopUp()->CloseAll();
        (*MirelGameManager::MainHud().*open)();
    } else {
        GetComponentInParent<ModalWithClosePopup>()->OnCloseButton();
    }
}

} // namespace trovelle
