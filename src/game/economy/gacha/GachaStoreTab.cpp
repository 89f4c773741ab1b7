/*
 * Shows the prizes of one series as cells, from which the player can pull at random or buy one
 * outright. UpdateSetDisplay rebuilds the cells for the series at currentSetIndex, and pulls draw
 * from the resulting currentItems. A pull runs from ThrowDice through ChooseRandomGachaItem to
 * Award. A purchase begins with OnSelectGachaItem, which remembers the cell that BuyButton later
 * pays for. Both paths rebuild the display once a set is gained, since its cell has to go.
 */
#include "game/economy/gacha/GachaStoreTab.hpp"

#include <numeric>
#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Search.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/gacha/GachaSetInventory.hpp"
#include "game/economy/gacha/GachaStoreItem.hpp"
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"
#include "game/economy/store/CompletePurchaseWindowGacha.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/economy/trading/TradingManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/banners/PopUpInfoController.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

using SetSelection = GachaStoreTab::GachaSetSelection;

const SavedRecord<GachaStoreTab::GachaStoreSelection> savedSelections("User:GachaStoredList");

// Within one draw a place can weigh up to three times as much as another, but all weights come
// from the same range, so no place is favoured over many draws.
constexpr float lightestWeight = 0.5f;
constexpr float heaviestWeight = 1.5f;
constexpr float bannerSeconds = 2;

/// The saved choice of a series. One that is too short is drawn anew, and saved.
std::vector<int> SelectionOf(const GachaSetInventory& set, size_t count) {
    auto saved = savedSelections.Load();
    auto entry = std::ranges::find(saved.selections, set.id, &SetSelection::setId);
    if (entry == saved.selections.end()) {
        // The iterator is taken from insert because the insertion may move the vector's elements
        // and leave the old one invalid.
        entry = saved.selections.insert(entry, {.setId = set.id});
    }
    std::vector<int>& ids = entry->selectedProductIds;
    // While the set is on show 5 pieces are asked for, and 6 once it is owned. A saved list of 5
    // is then too short, which is what brings new furniture after the set is won. Trimming a
    // longer list changes only the loaded copy.
    if (ids.size() >= count) {
        ids.resize(count);
        return ids;
    }
    ids = set.itemsIds;
    engine::Random::Shuffle(ids);
    // Without the minimum, resize would pad a short series with ids of 0.
    ids.resize(std::min(count, ids.size()));
    savedSelections.Save(saved);
    return ids;
}

/// Every place gets a fresh weight for each draw.
size_t DrawWeighted(size_t count) {
    std::vector<float> weights(count);
    std::ranges::generate(weights, [] { return engine::Random::Range(lightestWeight, heaviestWeight); });
    // The roll walks along the weights laid end to end. With weights 0.5, 1.5 and 1.0 and a roll
    // of 1.2, the first place leaves 0.7, which is below 1.5, so index 1 wins.
    float roll = engine::Random::Range(0.0f, std::reduce(weights.begin(), weights.end()));
    for (size_t index = 0; index < count; ++index) {
        if (roll < weights[index]) {
            return index;
        }
        roll -= weights[index];
    }
    // Reached only if rounding leaves the roll at or beyond the last weight. The count must not be
    // zero, which the caller ensures.
    return engine::Random::Index(count);
}

void Refuse(const std::string& reasonKey) {
    PlaySound("SFX_Drop");
    MirelGameManager::MainHud()->PopUpInfo()->ShowPopUpSpriteIndex(
        reasonKey, PopUpInfoController::TypeInfo::Shop, bannerSeconds);
}

} // namespace

DESCRIBE(GachaStoreTab::GachaSetSelection) {
    type.Field("setId", &GachaSetSelection::setId);
    type.Field("selectedProductIds", &GachaSetSelection::selectedProductIds);
}

DESCRIBE(GachaStoreTab::GachaStoreSelection) {
    type.Field("selections", &GachaStoreSelection::selections);
}

DESCRIBE(GachaStoreTab, StoreTab) {
    type.Field("setName", &GachaStoreTab::setName).Required();
    type.Field("timer", &GachaStoreTab::timer).Required();
    type.Field("setDescription", &GachaStoreTab::setDescription).Required();
    type.Field("totalCost", &GachaStoreTab::totalCost).Required();
    type.Field("pullPrice", &GachaStoreTab::pullPrice).Required();
    type.Field("setImageDisplay", &GachaStoreTab::setImageDisplay).Required();
    type.Field("cellTemplate", &GachaStoreTab::cellTemplate).Required();
    type.Field("leftArrow", &GachaStoreTab::leftArrow).Required();
    type.Field("rightArrow", &GachaStoreTab::rightArrow).Required();
    type.Field("Sets", &GachaStoreTab::Sets);
    type.Field("purchaseWindow", &GachaStoreTab::purchaseWindow).Required();
    type.Field("setProbabilityDivider", &GachaStoreTab::setProbabilityDivider);
    type.Method("ThrowDice", &GachaStoreTab::ThrowDice);
    type.Method("BuyButton", &GachaStoreTab::BuyButton);
}

void GachaStoreTab::Start() {
    // Without a series the arrows stay unwired and UpdateSetDisplay, whose at() would throw, is
    // not called.
    if (Sets.empty()) {
        Log::Warning("No Gacha sets defined in GachaStorePopup.");
        return;
    }
    UpdateSetDisplay();
    leftArrow->onClick.Add(this, &GachaStoreTab::ShowPreviousSet);
    rightArrow->onClick.Add(this, &GachaStoreTab::ShowNextSet);
}

void GachaStoreTab::ShowNextSet() {
    if (!Sets.empty()) {
        currentSetIndex = (currentSetIndex + 1) % Sets.size();
        UpdateSetDisplay();
    }
}

void GachaStoreTab::ShowPreviousSet() {
    if (!Sets.empty()) {
        // The size is added first because the index is unsigned and 0 - 1 would wrap. With 3 sets,
        // index 0 gives (0 + 3 - 1) % 3 = 2.
        currentSetIndex = (currentSetIndex + Sets.size() - 1) % Sets.size();
        UpdateSetDisplay();
    }
}

void GachaStoreTab::UpdateSetDisplay() {
    const GachaSetInventory& set = *Sets.at(currentSetIndex);
    pullPrice->SetText(std::to_string(set.Cost));
    setName->SetText(Localization::Get(set.setNameKey));
    timer->SetText(Localization::GetFormat("Gacha_Days", set.setTimerDays));
    setDescription->SetText(Localization::Get(set.setDescription));
    setImageDisplay->SetPicture(set.setImage);

    // The cells and the list that refers to them are cleared together, so that no pull can draw a
    // cell of the series shown before.
    contentItems->DestroyChildren();
    currentItems.clear();
    // Has to come before the furniture, whose number depends on whether a set cell was added: 6 -
    // 1 = 5 with it, 6 without.
    AddSetCell(set);
    for (const int id : SelectionOf(set, prizesShown - currentItems.size())) {
        if (const auto product = MirelGameManager::FurnitureDatabaseManager()->GetProductByID(id)) {
            AddCell(product, false);
        } else {
            Log::Info("Product with ID {} not found!!!", id);
        }
    }
}

void GachaStoreTab::AddSetCell(const GachaSetInventory& set) {
    // A set that the player owns gets no cell, so it can be neither won nor bought here again.
    if (set.setData->IsUnlocked()) {
        Log::Info("Current Set already bought!");
    } else if (const auto product =
                   TradingManager::tradingObject()->GetProductByGUID(set.setData->UniqueGUID())) {
        AddCell(product, true);
    } else {
        Log::Info("ERROR, Set product not found! fill with other products");
    }
}

void GachaStoreTab::AddCell(Ref<ProductObject> product, bool isSet) {
    const auto cell = engine::Instantiate(cellTemplate, contentItems);
    cell->GetNode().SetName(fmt::format("GachaStoreItem_{}", product->inventoryId()));
    cell->SetDataFromProduct(product, isSet);
    cell->OnSelectItem.Add(this, &GachaStoreTab::OnSelectGachaItem);
    currentItems.push_back(cell);
}

std::vector<Ref<GachaStoreItem>> GachaStoreTab::NonSetItems() const {
    // Works on a copy, so currentItems keeps its set cell.
    auto items = currentItems;
    std::erase_if(items, [](auto cell) { return cell->IsASet(); });
    return items;
}

void GachaStoreTab::ThrowDice() {
    // Without furniture, most pulls would be paid for and give nothing.
    if (NonSetItems().empty()) {
        return;
    }
    const auto shards = MirelGameManager::CurrencyController()->GetCurrency(CurrencyType::HardCurrency01);
    const int price = Sets.at(currentSetIndex)->Cost;
    // Tested before anything is taken: with 50 shards and a cost of 30 the pull leaves 20, with 20
    // shards it is refused and the balance stays.
    if (shards->Amount() < price) {
        Log::Info("ERROR, no premium currency for gacha pull");
        Refuse("Not Enough moneys");
        return;
    }
    shards->SetAmount(shards->Amount() - price);
    PlaySound("SFX_Coin_3");
    PlaySound("sfx_diamond");
    // The furniture test at the top guarantees a cell here, since the draw comes back empty only
    // when no furniture is shown.
    Award(*ChooseRandomGachaItem());
}

Ref<GachaStoreItem> GachaStoreTab::ChooseRandomGachaItem() const {
    const auto setItem = engine::FirstOrEmpty(currentItems, [](auto cell) { return cell->IsASet(); });
    // The set has its own roll, which is skipped when it is not on show. At one chance in 20, five
    // pieces of furniture share the other 95 percent, about 19 percent each over many pulls.
    if (setItem && engine::Random::Range(0, setProbabilityDivider) == 0) {
        return setItem;
    }
    const auto others = NonSetItems();
    return others.empty() ? nullptr : others[DrawWeighted(others.size())];
}

void GachaStoreTab::Award(const GachaStoreItem& winner) {
    const auto popup = MirelGameManager::MainHud()
                           ->CallModalPopupWithName("UnlockItemsMirelGiftBFP", false)
                           .As<UnlockedItemsMirelBFD>();
    const auto product = winner.Product();
    // Furniture is passed to the popup by its inventory id and the cells stay as they are; only a
    // set goes on to the grant and the rebuild below.
    if (!winner.IsASet()) {
        popup->SetItem(std::to_string(product->inventoryId()));
        return;
    }
    winner.Grant();
    popup->SetSprite(product->sprite(), Localization::Get(product->name()));
    // Must stay last: it destroys the cells, and winner refers to one of them.
    UpdateSetDisplay();
}

void GachaStoreTab::OnSelectGachaItem(Ref<GachaStoreItem> cell) {
    // BuyButton relies on this, so a cell has to be selected before it is called.
    selectedItemToBuy = cell;
    purchaseWindow->SetActive(true);
    totalCost->SetText(cell->PriceText());
    purchaseWindow->SetCurrency(cell->Currency()->Icon());
    if (cell->IsASet()) {
        purchaseWindow->SetIconImage(cell->Product()->sprite());
        purchaseWindow->ShowNameAndStock(*cell->Product()->GetInventoryItem());
    } else {
        purchaseWindow->SetDecoItemDisplayInstead(cell->ItemData());
    }
}

void GachaStoreTab::BuyButton() {
    const auto cell = selectedItemToBuy;
    if (!cell->Purchase()) {
        // Purchase gives the same false for both refusals, so the room is asked about again to
        // choose the message.
        Refuse(cell->Product()->GetInventoryItem()->HasRoomFor(1) ? "Not Enough moneys" : "Store_TopAmount");
        return;
    }
    // Comes before the window is closed because the effect is placed at the window's icon.
    ShowPurchase(*cell);
    CloseFrontWindow();
    // A set that stayed on show could be won, and paid for, a second time.
    if (cell->IsASet()) {
        UpdateSetDisplay();
    }
}

void GachaStoreTab::ShowPurchase(const GachaStoreItem& bought) const {
    const Vec2 place = WorldPointOf(purchaseWindow->DecoMainIcon()->GetNode());
    const auto effect = MirelGameManager::ParticlesManager()->PlaceBDF("GiveFurnitureBFD", place);
    const auto display = effect->GetComponentInChildren<DecorationItemDisplay>();
    if (bought.IsASet()) {
        display->ChangeIconSprite(bought.Product()->sprite());
    } else {
        display->LoadItemIcon(bought.ItemData());
    }
    PlaySound("SFX_HeartParticle2");
    PlaySound("SFX_Coin_3");
}

bool GachaStoreTab::CloseFrontWindow() {
    // Read before hiding, since the answer tells GachaStorePopup whether the back key has been
    // used up.
    const bool wasOpen = purchaseWindow->GetNode().ActiveSelf();
    purchaseWindow->SetActive(false);
    return wasOpen;
}

} // namespace trovelle
