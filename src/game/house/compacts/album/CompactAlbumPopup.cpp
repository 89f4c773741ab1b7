/*
 * Shows one compact at a time and rebuilds its cells from scratch whenever the page turns. Each
 * unlockable piece is traced to a product and becomes a cell, whose press event leads back here
 * and opens the purchase window. The buy button then acts on the cell remembered from that press,
 * so the order is page, press, buy. The cells do the charging themselves; the popup only reacts to
 * the result with sound, effect and closing the window.
 */
#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/currency/CurrencyClass.hpp"
#include "game/economy/store/CompletePurchaseWindowGacha.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/house/compacts/album/CompactAlbumItem.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/navigation/ModalWithClosePopup.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// A page for each compact, from which the player buys copies of the furniture uncovered there.
class CompactAlbumPopup : public ModalWithClosePopup {
    void Start() override;
    void OnBackKey() override;

    void ShowNextSet() { TurnPage(1); }
    void ShowPreviousSet() { TurnPage(-1); }
    void TurnPage(int step);
    void UpdateSetDisplay();
    void AddCell(const CompactData::UnlockableData& element);
    void OnSelectGachaItem(Ref<CompactAlbumItem> cell);
    void BuyButton();

    Ref<engine::Text> setName;
    Ref<engine::Text> setDescription;
    Ref<engine::Text> pageNumber;
    Ref<engine::Image> setImageDisplay;
    Ref<CompactAlbumItem> cellTemplate;
    Ref<Node> gachaItemParent;
    Ref<CompletePurchaseWindowGacha> purchaseWindow;
    Ref<engine::Text> totalCost;

    // Counts from zero, while the page number on screen is one higher. TurnPage keeps it within
    // the list.
    int currentSetIndex = 0;
    // Empty until a cell is first pressed. BuyButton needs it set, and the press that opens the
    // purchase window sets it beforehand.
    Ref<CompactAlbumItem> selectedItemToBuy;

    DESCRIBED(CompactAlbumPopup);
};

namespace {

const std::vector<Ref<CompactData>>& CompactDatas() {
    return MirelGameManager::CompactZonesManager()->CompactDatas();
}

} // namespace

DESCRIBE(CompactAlbumPopup, ModalWithClosePopup) {
    using Album = CompactAlbumPopup;
    type.Field("setName", &Album::setName).Required();
    type.Field("setDescription", &Album::setDescription).Required();
    type.Field("pageNumber", &Album::pageNumber).Required();
    type.Field("setImageDisplay", &Album::setImageDisplay).Required();
    type.Field("cellTemplate", &Album::cellTemplate).Required();
    type.Field("gachaItemParent", &Album::gachaItemParent).Required();
    type.Field("purchaseWindow", &Album::purchaseWindow).Required();
    type.Field("totalCost", &Album::totalCost).Required();
    type.Method("ShowNextSet", &Album::ShowNextSet);
    type.Method("ShowPreviousSet", &Album::ShowPreviousSet);
    type.Method("BuyButton", &Album::BuyButton);
}

void CompactAlbumPopup::Start() {
    ModalWithClosePopup::Start();
    UpdateSetDisplay();
}

// Back closes one layer at a time: the purchase window if it is open, and the album itself only on
// the next press.
void CompactAlbumPopup::OnBackKey() {
    if (purchaseWindow->GetNode().ActiveSelf()) {
        purchaseWindow->SetActive(false);
    } else {
        ModalWithClosePopup::OnBackKey();
    }
}

void CompactAlbumPopup::TurnPage(int step) {
    const int pages = static_cast<int>(CompactDatas().size());
    if (pages == 0) {
        return;
    }
    // Adding the page count keeps the sum from going negative, since % keeps the sign in C++. With
    // 5 pages, a step of -1 from page 0 gives (0 - 1 + 5) % 5 = 4, and a step of 1 from page 4
    // gives 10 % 5 = 0. This holds for steps no larger than the page count.
    currentSetIndex = (currentSetIndex + step + pages) % pages;
    UpdateSetDisplay();
}

// A page is built within the frame, so two can never mix.
void CompactAlbumPopup::UpdateSetDisplay() {
    // Start comes here without looking at the list, and at() would throw on an empty one.
    if (CompactDatas().empty()) {
        return;
    }
    const auto compact = CompactDatas().at(currentSetIndex);
    setName->SetText(compact->CompactName());
    setDescription->SetText(compact->CompactDescription());
    setImageDisplay->SetPicture(compact->CompactIcon());
    pageNumber->SetText(fmt::format("{} / {}", currentSetIndex + 1, CompactDatas().size()));
    // Every child goes, not just the cells, so nothing permanent may be placed under
    // gachaItemParent.
    for (const auto cell : gachaItemParent->Children()) {
        cell->Destroy();
    }
    for (const auto& element : compact->UnlockableDatas()) {
        AddCell(element);
    }
}

void CompactAlbumPopup::AddCell(const CompactData::UnlockableData& element) {
    // The element carries a decoration id, but products are found by inventory id, so the
    // decoration is looked up first to translate one into the other. A piece without a product is
    // logged and left out, and the page then has fewer cells than the compact has pieces.
    const int inventoryId = DecorationItemsDatabase::GetItemByID(element.data.id)->InventoryItemData()->ID();
    const auto product = MirelGameManager::FurnitureDatabaseManager()->GetProductByID(inventoryId);
    if (!product) {
        Log::Info("Product with ID {} not found!!!", element.data.id);
        return;
    }
    const auto cell = engine::Instantiate(cellTemplate, gachaItemParent);
    cell->GetNode().SetName(fmt::format("CompactItem_{}", inventoryId));
    cell->SetDataFromProduct(product);
    // Locked pieces get a cell too, but theirs never raises OnSelectItem, so the purchase window
    // opens for uncovered pieces only.
    cell->ToggleUnlocked(element.status->isUnlocked);
    cell->OnSelectItem.Add(this, &CompactAlbumPopup::OnSelectGachaItem);
}

void CompactAlbumPopup::OnSelectGachaItem(Ref<CompactAlbumItem> cell) {
    selectedItemToBuy = cell;
    totalCost->SetText(std::to_string(cell->Product()->costAmmount()));
    purchaseWindow->SetActive(true);
    purchaseWindow->SetCurrency(cell->Currency()->Icon());
    purchaseWindow->SetDecoItemDisplayInstead(cell->ItemData());
}

// A refused purchase leaves the window open with the same selection, so the player can try again
// or back out.
void CompactAlbumPopup::BuyButton() {
    if (!selectedItemToBuy->Purchase()) {
        PlaySound("SFX_Drop");
        return;
    }
    // The effect starts from the icon in the purchase window, so its position is taken while the
    // window is still showing; the window is closed last.
    const auto effect = MirelGameManager::ParticlesManager()->PlaceBDF(
        "GiveFurnitureBFD", WorldPointOf(purchaseWindow->DecoMainIcon()->GetNode()));
    effect->GetComponentInChildren<DecorationItemDisplay>()->LoadItemIcon(selectedItemToBuy->ItemData());
    PlaySound("SFX_HeartParticle2");
    PlaySound("SFX_Coin_3");
    purchaseWindow->SetActive(false);
}

} // namespace trovelle
