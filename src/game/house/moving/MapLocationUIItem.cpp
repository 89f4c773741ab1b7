/*
 * Takes one neighbourhood card through its states and starts the move to its place. SetData()
 * stores the neighbourhood and the popup, and SetInfo() picks the state from the manager's record
 * and the progress in the neighbourhood before. TryBuy() pays, records the purchase and starts a
 * short celebration that ends in the move, while LoadStage() moves at once to a place already
 * bought. Both paths meet in MoveThere(), which also closes the popup.
 */
#include "game/house/moving/MapLocationUIItem.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/currency/CurrencyClass.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/house/moving/MapProgressionPopup.hpp"
#include "game/house/moving/NeighborhoodsManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/progression/balance/LevelRewards.hpp"
#include "game/progression/pass/ProgressPassManager.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

constexpr double celebrationSeconds = 0.8;

// The pass lists its item rewards as text, so the inventory ID is turned into a string first: 12
// matches the entry "12". Without a current stage or an inventory item the answer is false.
bool IsRewardOfThePass(const NeighborhoodData& neighborhood) {
    const auto stage = MirelGameManager::ProgressPassManager()->CurrentLevelData();
    return stage && neighborhood.academyInventory &&
           std::ranges::count(stage->itemsReward, std::to_string(neighborhood.academyInventory->ID())) > 0;
}

} // namespace

DESCRIBE(MapLocationUIItem::Meter) {
    type.Field("node", &Meter::node).Required();
    type.Field("fill", &Meter::fill).Required();
    type.Field("text", &Meter::text).Required();
}

DESCRIBE(MapLocationUIItem, Component) {
    using Card = MapLocationUIItem;
    type.Field("panelInStage", &Card::panelInStage).Required();
    type.Field("panelPurchase", &Card::panelPurchase).Required();
    type.Field("panelFinished", &Card::panelFinished).Required();
    type.Field("panelLocked", &Card::panelLocked).Required();
    type.Field("lockedOptions", &Card::lockedOptions).Required();
    type.Field("lockedSlider", &Card::lockedSlider);
    type.Field("roomsSlider", &Card::roomsSlider);
    type.Field("vfx", &Card::vfx).Required();
    type.Field("title", &Card::title).Required();
    type.Field("textCost", &Card::textCost).Required();
    type.Field("iconImg", &Card::iconImg).Required();
    type.Field("iconCurrency", &Card::iconCurrency).Required();
    type.Field("startButton", &Card::startButton).Required();
    type.Field("buyButton", &Card::buyButton).Required();
    type.Method("LoadStage", &Card::LoadStage);
    type.Method("TryBuy", &Card::TryBuy);
}

void MapLocationUIItem::Meter::Show(int progress, int goal, std::string_view format) const {
    node->SetActive(true);
    // A goal of zero counts as reached and fills the bar, which also avoids dividing by zero.
    // Progress 3 of 4 fills 0.75.
    fill->SetFillAmount(goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 1);
    // The text stops at the goal, so 5 of 4 reads as 4/4.
    text->SetText(engine::Format(format, engine::Clamp(progress, 0, goal), goal));
}

void MapLocationUIItem::SetData(Ref<NeighborhoodData> neighborhood, Ref<MapProgressionPopup> screen) {
    academyData = neighborhood;
    mapPopup = screen;
    SetInfo();
}

void MapLocationUIItem::SetInfo() {
    title->SetText(Localization::Get(academyData->TitleKey));
    iconImg->SetPicture(academyData->spriteCard);
    textCost->SetText(std::to_string(academyData->cost));
    iconCurrency->SetPicture(MirelGameManager::CurrencyController()->GetCurrency(academyData->type)->Icon());
    // The order of the tests matters. Being there wins over any lock, and a lock wins over a
    // purchase, so a bought place shows as locked while the one before it is unfinished.
    if (MirelGameManager::NeighborhoodManager()->CurrentAcademyID() == academyData->AcademyID) {
        SetInStage();
    } else if (!academyData->IsUnlocked() || !academyData->PreRoomFinished()) {
        SetLocked();
    } else if (academyData->IsPurchased()) {
        SetReadyToPlay();
    } else {
        SetPurchase();
    }
}

void MapLocationUIItem::ShowOnly(Ref<Node> panel) {
    for (const auto each : {panelInStage, panelPurchase, panelFinished, panelLocked}) {
        each->SetActive(each == panel);
    }
    // The start button belongs to the state without a panel, which SetReadyToPlay() asks for with
    // null.
    startButton->SetActive(!panel);
}

void MapLocationUIItem::SetInStage() {
    ShowOnly(panelInStage);
    // Nothing in this class clears the flag again, so the card refuses entry for the rest of its
    // life. The popup makes new cards whenever it is enabled.
    blockEnter = true;
}

void MapLocationUIItem::SetReadyToPlay() {
    Log::Info("Set Ready to Play {}", academyData->ID());
    ShowOnly(nullptr);
}

void MapLocationUIItem::SetFinished() {
    ShowOnly(panelFinished);
    blockEnter = true;
}

void MapLocationUIItem::SetLocked() {
    ShowOnly(panelLocked);
    // Switched on first, since an earlier ShowQuestBar() may have hidden it.
    lockedOptions->SetActive(true);
    ShowRoomsBar();
    if (IsRewardOfThePass(*academyData)) {
        ShowQuestBar();
    }
}

void MapLocationUIItem::ShowRoomsBar() {
    const auto previous = academyData->PrevRoom();
    // PreRoomFinished() is true when there is no previous neighbourhood, so `previous` is followed
    // only when it is set. Swapping the two tests would break that for the first card.
    if (!academyData->PreRoomFinished() && previous->IsUnlocked()) {
        roomsSlider.Show(previous->RomsUnlockeds(), static_cast<int>(previous->myRooms.size()),
                         "{0}/{1} <sprite name=Hammer>");
    }
}

void MapLocationUIItem::ShowQuestBar() {
    const TrackedQuestsData quests = MirelGameManager::QuestManager()->TrackedQuestsData();
    if (const auto quest = quests.GetMilestoneActiveQuest(Quest::ComplateQuest)) {
        lockedSlider.Show(quests.Progress(*quest), quest->goal, " {0}/{1} <sprite name=CheckMark_Line>");
    } else {
        // With no active quest of this kind there is no progress to show.
        lockedOptions->SetActive(false);
    }
}

void MapLocationUIItem::LoadStage() {
    if (academyData->IsPurchased() && !blockEnter) {
        MoveThere(false);
    }
}

void MapLocationUIItem::TryBuy() {
    // The purchase test comes before the payment, so a second tap during the celebration does not
    // pay again: UnlockAcademy() has already made IsPurchased() true.
    if (academyData->IsPurchased() ||
        !MirelGameManager::CurrencyController()->TryBuyWith(academyData->type, academyData->cost)) {
        return;
    }
    MirelGameManager::NeighborhoodManager()->UnlockAcademy(academyData);
    const char* effect = academyData->type == CurrencyType::HardCurrency01 ? "VFX_Shards" : "VFX_Coins";
    MirelGameManager::ParticlesManager()->PlayParticleInPos(effect, WorldPointOf(buyButton->GetNode()));
    StartRoutine(WaitingToOpen());
}

Task<> MapLocationUIItem::WaitingToOpen() {
    // Set before the wait, or LoadStage() could start a move of its own during the 0.8 seconds.
    // SetInfo() then redraws the card as bought.
    blockEnter = true;
    SetInfo();
    vfx->SetActive(true);
    PlaySound("SFX_Level_Break");
    co_await engine::Seconds(celebrationSeconds);
    MoveThere(true);
}

void MapLocationUIItem::MoveThere(bool showUnlock) {
    // A place that is the player's from the start never went through UnlockAcademy(), so its first
    // room is completed here, ahead of the move.
    academyData->UnlockFirstRoom();
    MirelGameManager::NeighborhoodManager()->ChangeZone(academyData, showUnlock);
    // The popup closes even if ChangeZone() has refused the move.
    mapPopup->OnCloseButton();
}

} // namespace trovelle
