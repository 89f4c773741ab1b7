/*
 * Shows the week of login rewards and pays today's once. SetUIData reads the saved claim state,
 * fills the cells and keeps today's reward in currentReward. The accept and close buttons both end
 * in OnClaimReward, which pays that reward, records the claim and redraws the screen. A video
 * watched to its end sets doubleReward and then takes the same closing path, so there is a single
 * place where anything is paid.
 */
#include "game/progression/daily/DailyRewardPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/dressing/display/DressDisplay.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/marketing/ads/ToolAdsManager.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/progression/daily/DailyRewardsManager.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

constexpr float gainedGapUnits = 2;

void ShowGained(int inventoryId, Vec2 place) {
    const auto effects = MirelGameManager::ParticlesManager();
    // The id is tried as a piece of furniture first and then as a dress; if it is neither, no
    // effect is placed.
    if (const auto piece = DecorationItemsDatabase::GetItemByInventoryID(inventoryId)) {
        effects->PlaceBDF("GiveFurnitureBFD", place)
            ->GetComponentInChildren<DecorationItemDisplay>()
            ->LoadItemIcon(piece);
    } else if (const auto dress = DressDatabase::GetDressByInventoryID(inventoryId)) {
        effects->PlaceBDF("GiveDressingBFD", place)
            ->GetComponentInChildren<DressDisplay>()
            ->ApplyDressing(dress);
    }
}

/// One each of that many different products, or of as many as the player still has room for.
void GiveRandom(std::vector<Ref<ProductObject>> pool, int count, Vec2 place) {
    // Full products are dropped before the draw, so they cannot use up one of the picks. The pool
    // is a copy, which leaves the caller's list as it was.
    std::erase_if(pool, [](const auto& product) { return !product->GetInventoryItem()->HasRoomFor(1); });
    engine::Random::Shuffle(pool);
    // Taking the front of a shuffled list draws without repeats. Asking for 2 from a pool of 1
    // gives 1, and an empty pool gives nothing.
    pool.resize(std::min<size_t>(count, pool.size()));
    for (const auto& product : pool) {
        product->GetInventoryItem()->AddAmount(1);
        ShowGained(product->inventoryId(), place);
        place.x += gainedGapUnits;
    }
}

} // namespace

DESCRIBE(DailyRewardPopup::Item) {
    type.Field("rewardIcon", &DailyRewardPopup::Item::rewardIcon).Required();
    type.Field("amount", &DailyRewardPopup::Item::amount).Required();
    // These two may be absent because currentDay is drawn through Show, which uses just the icon
    // and the amount. The cells in days need both, as SetUIData switches them without a test.
    type.Field("claimed", &DailyRewardPopup::Item::claimed);
    type.Field("highlight", &DailyRewardPopup::Item::highlight);
}

DESCRIBE(DailyRewardPopup, ModalWithClosePopup) {
    type.Field("dailyRewardData", &DailyRewardPopup::dailyRewardData).Required();
    type.Field("currentDay", &DailyRewardPopup::currentDay);
    type.Field("days", &DailyRewardPopup::days).Required();
    type.Field("adButton", &DailyRewardPopup::adButton).Required();
    type.Field("claimedFeedback", &DailyRewardPopup::claimedFeedback).Required();
    type.Field("shine", &DailyRewardPopup::shine).Required();
}

void DailyRewardPopup::Start() {
    ModalWithClosePopup::Start();
    adButton->onClick.Add(this, &DailyRewardPopup::TapAdButton);
    SetUIData();
}

void DailyRewardPopup::SetUIData() {
    const auto manager = MirelGameManager::DailyRewardManager();
    wasClaimed = manager->WasRewardedToday();
    if (wasClaimed) {
        Log::Info("Today it's already claimed");
    }
    // After today's claim the week stays the one that holds it.
    const int claims = manager->DaysClaimed();
    // A claim moves the count past the day it paid for. With 7 cells and 7 claims, today is 6
    // after claiming, so days 0 to 6 stay on screen; before the next claim it is 7, and days 7 to
    // 13 are shown.
    const int today = wasClaimed ? std::max(claims - 1, 0) : claims;
    // The week's start is found by dividing by this, so days must hold at least one cell.
    const int64_t weekLength = std::ssize(days);
    // Wider than the count, whose week may end past the largest int: it would wrap round and tick off the
    // days after the last claimed.
    int64_t day = today / weekLength * weekLength;
    for (const Item& cell : days) {
        Show(cell, isRewardAvailable(day));
        cell.claimed->SetActive(day < claims);
        cell.highlight->SetActive(day == today);
        ++day;
    }
    // Kept so that Pay hands out the reward that was put on screen rather than working it out
    // again.
    currentReward = isRewardAvailable(today);
    Show(currentDay, currentReward);
    ShowClaimable(!wasClaimed);
}

void DailyRewardPopup::Show(const Item& cell, DailyReward reward) const {
    cell.rewardIcon->SetPicture(dailyRewardData->GetIcon(reward.dailyRewardType));
    cell.amount->SetText(std::to_string(reward.amount));
}

void DailyRewardPopup::ShowClaimable(bool claimable) const {
    currentDay.rewardIcon->SetActive(claimable);
    shine->SetActive(claimable);
    claimedFeedback->SetActive(!claimable);
    acceptButton->SetInteractable(claimable);
    adButton->SetInteractable(claimable);
}

DailyReward DailyRewardPopup::isRewardAvailable(int64_t day) const {
    // Asked anew on each call. An empty pool makes RewardOf look for coins in place of an outfit,
    // in the week's cells as well as for today.
    const bool outfitsLeft = !MirelGameManager::DressingDatabaseManager()->GetLeftPoolDressing().empty();
    return dailyRewardData->RewardOf(day, outfitsLeft);
}

void DailyRewardPopup::OnAcceptButton() {
    ModalWithClosePopup::OnAcceptButton();
    OnClaimReward();
}

void DailyRewardPopup::OnCloseButton() {
    ModalWithClosePopup::OnCloseButton();
    OnClaimReward();
}

void DailyRewardPopup::OnClaimReward() {
    // The flag is raised before anything is paid, so a second button press or a repeated call
    // stops here. It also starts as true, so nothing can be paid before SetUIData has read the
    // saved state.
    if (std::exchange(wasClaimed, true)) {
        return;
    }
    Pay(WorldPointOf(currentDay.rewardIcon->GetNode()));
    // The time of day is kept: only the calendar day decides when the next is due.
    MirelGameManager::DailyRewardManager()->RecordClaim(NTimeManager::CurrentTime().AddDays(1));
    // Has to follow RecordClaim: it reads wasClaimed back from the manager, and without the saved
    // claim the flag would drop to false and the reward could be paid again.
    SetUIData();
}

void DailyRewardPopup::Pay(Vec2 from) const {
    // Doubling multiplies an amount of currency, so 50 coins become 100. For furniture and outfits
    // it draws two different pieces instead of one, and the authored amount plays no part.
    const int times = doubleReward ? 2 : 1;
    const auto currencies = MirelGameManager::CurrencyController();
    switch (currentReward.dailyRewardType) {
        case DailyRewardType::Coins:
            return currencies->AddTo(CurrencyType::SoftCurrency01, currentReward.amount * times, from);
        case DailyRewardType::Premium:
            return currencies->AddTo(CurrencyType::HardCurrency01, currentReward.amount * times, from);
        case DailyRewardType::Furniture:
            return GiveRandom(MirelGameManager::FurnitureDatabaseManager()->GetPoolFurniture(), times, from);
        case DailyRewardType::Outfit:
            return GiveRandom(MirelGameManager::DressingDatabaseManager()->GetLeftPoolDressing(), times,
                              from);
        // Nothing is paid, yet OnClaimReward still records the day, so the cycle moves on.
        case DailyRewardType::Food:
            return;
    }
}

void DailyRewardPopup::TapAdButton() {
    if (Zelt::Ads()->IsAdAvaible()) {
        MirelGameManager::TrySeeAd({this, &DailyRewardPopup::WatchAd}, "doubleRewardAd");
    }
}

void DailyRewardPopup::WatchAd(const PlacementReward* /*placement*/, bool completed) {
    if (completed) {
        Log::Info("Double reward");
        // Must be set before closing, because OnCloseButton pays at once. An unfinished video
        // changes nothing and leaves the reward to be claimed at the normal amount.
        doubleReward = true;
        OnCloseButton();
    }
}

} // namespace trovelle
