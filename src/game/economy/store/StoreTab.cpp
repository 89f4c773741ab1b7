/*
 * Runs a store page on two clocks, the restock time and the cooldown of the free item. Start
 * restocks or shows the saved deals, and while the page is enabled a timer calls OnTimeTick, which
 * restocks once the time has come and rewrites the countdowns. Restocking, buying and claiming
 * change the record that Record() returns and then store it with SaveRecord, so Awake loads it
 * before Start needs it. Derived pages supply the deals and the free item through virtual methods
 * that do nothing here.
 */
#include "game/economy/store/StoreTab.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Count.hpp"
#include "engine/base/Search.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/TimeUtils.hpp"
#include "game/economy/currency/CurrencyClass.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/rewardscreens/MirelConfirmationPopup.hpp"
#include "game/economy/store/StoreItem.hpp"
#include "game/economy/store/StorePopup.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/TimersManager.hpp"

namespace trovelle {
namespace {

using engine::TimeSpan;

// Half a second keeps a countdown in seconds from lagging visibly, and is also about how late a
// due restock can be noticed on an open page.
constexpr float tickSeconds = 0.5f;

void ShowCountdown(Ref<engine::Text> text, engine::DateTime end) {
    // The margin keeps a whole second from being rounded away.
    const TimeSpan remaining = TimeUtils::TimeUntil(end) + TimeSpan::FromSeconds(0.05);
    // Once the end has passed by more than the margin, the text keeps what it last showed instead
    // of a negative time.
    if (text && remaining >= TimeSpan()) {
        text->SetText(TimeUtils::Countdown(remaining));
    }
}

engine::DateTime HoursFromNow(float hours) {
    return NTimeManager::CurrentTime() + TimeSpan::FromHours(hours);
}

} // namespace

DESCRIBE(StoreTab::ItemData) {
    type.Field("productId", &ItemData::productId);
    type.Field("isSold", &ItemData::isSold);
    type.Field("OutOfStock", &ItemData::OutOfStock);
}

DESCRIBE(StoreTab::ItemListData) {
    type.Field("items", &ItemListData::items);
    type.Field("adOffer", &ItemListData::adOffer);
    type.Field("timesClaimedAd", &ItemListData::timesClaimedAd).Count();
    type.Field("firstClaimedDate", &ItemListData::firstClaimedDate);
    type.Field("isAdOnCooldown", &ItemListData::isAdOnCooldown);
}

DESCRIBE(StoreTab, Component) {
    type.Field("hoursToRefresh", &StoreTab::hoursToRefresh);
    type.Field("hoursCooldownFreeItem", &StoreTab::hoursCooldownFreeItem);
    type.Field("timesToClaimAd", &StoreTab::timesToClaimAd);
    type.Field("timeToResetClaimAd", &StoreTab::timeToResetClaimAd);
    type.Field("contentItems", &StoreTab::contentItems).Required();
    type.Field("timerRefreshText", &StoreTab::timerRefreshText);
    type.Field("timerFreeItemText", &StoreTab::timerFreeItemText);
    type.Field("refreshIcon", &StoreTab::refreshIcon);
    type.Field("reloadItemsDateVar", &StoreTab::reloadItemsDateVar);
    type.Field("itemsDateVarReloadedToday", &StoreTab::itemsDateVarReloadedToday);
    type.Field("freeItemDateVar", &StoreTab::freeItemDateVar);
    type.Field("storeItemsDataVar", &StoreTab::storeItemsDataVar);
    type.Field("adButton", &StoreTab::adButton);
    type.Field("adProductDisplay", &StoreTab::adProductDisplay);
    type.Field("adItemKey", &StoreTab::adItemKey);
    type.Field("adReloadKey", &StoreTab::adReloadKey);
    type.Field("refreshButton", &StoreTab::refreshButton);
    type.Field("currencyTypeRefresh", &StoreTab::currencyTypeRefresh);
    type.Field("costRefresh", &StoreTab::costRefresh);
}

void StoreTab::Awake() {
    if (storeItemsDataVar) {
        itemsData = storeItemsDataVar.Load();
    }
}

void StoreTab::Start() {
    RestockOrLoad();
    BindButtons();
}

void StoreTab::BindButtons() {
    if (adButton) {
        adButton->onClick.Add(this, &StoreTab::TapAdButton);
    }
    if (refreshButton) {
        refreshButton->onClick.Add(this, &StoreTab::TapRefreshStore);
    }
}

void StoreTab::OnEnable() {
    // OnDisable has to name the same object and method to stop this timer.
    TimersManager::SetLoopableTimer(tickSeconds, {this, &StoreTab::OnTimeTick});
    // An advert that never reported back would otherwise leave TapAdButton blocked, since isInAd
    // is cleared only here and in its callback.
    isInAd = false;
}

void StoreTab::OnDisable() {
    TimersManager::ClearTimer({this, &StoreTab::OnTimeTick});
    // Hooks that wait for a purchase do not outlive the visit to the page.
    onBuy.Clear();
    onBuyId.Clear();
}

Ref<StorePopup> StoreTab::StorePopup() const {
    return GetComponentInParent<trovelle::StorePopup>();
}

std::vector<Ref<StoreItem>> StoreTab::Cells() const {
    // HideCellsFrom deactivates cells, so without the hidden ones the positions would no longer
    // match the saved deals.
    return contentItems->GetComponentsInChildren<StoreItem>(engine::Inactive::Include);
}

void StoreTab::HideCellsFrom(size_t first) const {
    const auto cells = Cells();
    for (size_t i = first; i < cells.size(); ++i) {
        cells[i]->SetActive(false);
    }
}

void StoreTab::RestockOrLoad() {
    if (TimeUtils::TimeHasPassed(ReloadTime())) {
        Restock();
    } else {
        LoadSavedDeals();
        LoadSavedAd();
    }
    // This comes after the restock, which ends a running cooldown, so the timer is shown only for
    // one that was loaded.
    if (IsFreeItemCoolingDown()) {
        ShowFreeItemCooldown(true);
    }
    OnTimeTick();
}

void StoreTab::OnTimeTick() {
    if (TimeUtils::TimeHasPassed(ReloadTime())) {
        Restock();
    }
    ShowCountdown(timerRefreshText, ReloadTime());
    TickFreeItem();
}

// Handles three states: a running cooldown updates its text, one that has just ended brings a new
// free item, and otherwise an old tally expires.
void StoreTab::TickFreeItem() {
    ItemListData& record = Record();
    if (IsFreeItemCoolingDown()) {
        ShowCountdown(timerFreeItemText, freeItemDateVar.Value());
    } else if (record.isAdOnCooldown ||
               (timerFreeItemText && timerFreeItemText->GetNode().ActiveSelf() && adProduct)) {
        // The second case is a cooldown that another store of this tab began.
        RefreshAd();
    } else if (TimeUtils::TimeHasPassed(record.firstClaimedDate + TimeSpan::FromHours(timeToResetClaimAd))) {
        // With the default of 2 hours, a first claim at 10:00 clears the tally from 12:00 on, even
        // if only two of three items were taken. It need not be saved here, because the same check
        // clears it again after a load.
        record.timesClaimedAd = 0;
    }
}

// The deals come before RefreshAd because that saves the record, so one write covers both. The
// flag is cleared last, and a restock paid with an advert must set it again afterwards.
void StoreTab::Restock() {
    Refresh();
    RefreshAd();
    SetReloadedToday(false);
}

void StoreTab::Refresh() {
    SetReloadTime(HoursFromNow(hoursToRefresh));
    if (freeItemDateVar) {
        // An end that lies an hour in the past means that no cooldown is running.
        freeItemDateVar.SetValue(HoursFromNow(-1));
    }
    SetupDeals();
}

void StoreTab::RefreshAd() {
    Record().timesClaimedAd = 0;
    Record().isAdOnCooldown = false;
    ShowFreeItemCooldown(false);
    SetUpFreeItem();
    SaveRecord();
}

void StoreTab::SetReloadedToday(bool reloaded) {
    if (itemsDateVarReloadedToday) {
        itemsDateVarReloadedToday.SetValue(reloaded);
    }
}

void StoreTab::TapRefreshStore() {
    if (itemsDateVarReloadedToday.Value()) {
        Log::Info("SD Pay up!");
        return;
    }
    const auto onFinished = [this](const PlacementReward*, bool completed) {
        if (completed) {
            Restock();
            // Restock has just cleared this flag, so setting it before the call would allow
            // another advert at once.
            SetReloadedToday(true);
        }
    };
    MirelGameManager::TrySeeAd({this, onFinished}, adReloadKey);
}

void StoreTab::OfferRestock(const std::string& acceptKey) {
    const auto restockForAdvert = [this] {
        Restock();
        SetReloadedToday(true);
    };
    const auto popup = MirelGameManager::MainHud()->OpenCofirmationPopup(
        "Store_ResctockTitle", "Store_ResctockDescription", acceptKey, "Store_WatchAd",
        {this, &StoreTab::Restock}, {this, restockForAdvert});
    if (refreshIcon) {
        popup->SetIconDescription(refreshIcon);
    }
    const auto currency = MirelGameManager::CurrencyController()->GetCurrency(currencyTypeRefresh);
    popup->SetAdCurrency(costRefresh, currency, "Ad_RefreshDressingStore", 0, 1, ReloadTime());
}

void StoreTab::ProductPurchased(Ref<ProductObject> product) {
    const int id = product->inventoryId();
    if (ItemData* deal = engine::FirstOrNull(Record().items,
                                             [id](const ItemData& each) { return each.productId == id; })) {
        deal->isSold = true;
        // Sold and out of stock differ: a player who owns 3 of at most 5 has bought the deal but
        // still has room for more.
        deal->OutOfStock = !product->GetInventoryItem()->HasRoomFor(1);
    }
    SaveRecord();
    RunPurchaseHooks(id);
}

void StoreTab::RunPurchaseHooks(int inventoryId) {
    // The events are emptied before they are raised, so a handler can register for the next
    // purchase without being called now or wiped afterwards.
    std::exchange(onBuy, {}).Raise();
    std::exchange(onBuyId, {}).Raise(inventoryId);
}

void StoreTab::TapAdButton() {
    if (!adProduct || Record().adOffer.isSold || IsFreeItemCoolingDown() || isInAd) {
        return;
    }
    isInAd = true;
    const auto onFinished = [this](const PlacementReward*, bool completed) {
        // Cleared for an unfinished advert too, so that the player can try again. The product is
        // checked once more because it may have gone while the advert ran.
        isInAd = false;
        if (completed && adProduct) {
            ClaimFreeItem();
        }
    };
    MirelGameManager::TrySeeAd({this, onFinished}, adItemKey);
}

void StoreTab::ClaimFreeItem() {
    // Held in a local because the hooks and OnFreeItemClaimed may replace adProduct.
    const auto product = adProduct;
    product->GetInventoryItem()->AddAmount(1);
    RunPurchaseHooks(product->inventoryId());
    OnFreeItemClaimed(product);

    ItemListData& record = Record();
    if (record.timesClaimedAd == 0) {
        record.firstClaimedDate = NTimeManager::CurrentTime();
    }
    // A tally that wrapped round past the largest int would start the day's free items again without end.
    record.timesClaimedAd = engine::AddToCount(record.timesClaimedAd, 1, "free items claimed");
    // With the default of 3, the first two claims make the tally 1 and 2 and set up another item;
    // the third makes it 3 and starts the cooldown.
    if (record.timesClaimedAd < timesToClaimAd) {
        SetUpFreeItem();
    } else {
        freeItemDateVar.SetValue(HoursFromNow(hoursCooldownFreeItem));
        record.isAdOnCooldown = true;
        ShowFreeItemCooldown(true);
        // Writes the countdown at once instead of leaving an old text until the next tick.
        TickFreeItem();
    }
    SaveRecord();
}

bool StoreTab::IsFreeItemCoolingDown() const {
    return freeItemDateVar && !TimeUtils::TimeHasPassed(freeItemDateVar.Value());
}

void StoreTab::ShowFreeItemCooldown(bool coolingDown) {
    // A page with an advert button must also have the product display and the timer text, which
    // swap places here.
    if (adButton) {
        adButton->SetInteractable(!coolingDown);
        adProductDisplay->SetActive(!coolingDown);
        timerFreeItemText->SetActive(coolingDown);
    }
}

} // namespace trovelle
