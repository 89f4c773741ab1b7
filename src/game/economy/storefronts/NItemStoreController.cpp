/*
 * Shows one slot of a store front and passes a tap on its button to the store's controller. Setup
 * may be called again with another slot, and an empty or bought slot reads as sold.
 */
#include "game/economy/storefronts/NItemStoreController.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/storefronts/NStoreController.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(NItemStoreControllerBase, Component) {}

DESCRIBE(NItemStoreController, NItemStoreControllerBase) {
    type.Field("itemImage", &NItemStoreController::itemImage).Required();
    type.Field("price", &NItemStoreController::price).Required();
    type.Field("buyButton", &NItemStoreController::buyButton).Required();
}

void NItemStoreControllerBase::Setup(std::shared_ptr<NStoreItemBase> data, Ref<NStoreControllerBase> store) {
    model = std::move(data);
    controller = store;
}

void NItemStoreController::Awake() {
    buyButton->onClick.Add(this, &NItemStoreController::OnBuy);
}

void NItemStoreController::Setup(std::shared_ptr<NStoreItemBase> data, Ref<NStoreControllerBase> store) {
    NItemStoreControllerBase::Setup(std::move(data), store);
    itemImage->SetEnabled(IsOnSale());
    if (IsOnSale()) {
        itemImage->SetPicture(model->InventoryItem()->Icon());
    }
    ShowPrice();
}

void NItemStoreController::OnBuy() {
    if (IsOnSale()) {
        // The controller returns the slot marked as bought, so the price below turns to the sold
        // text and a further tap does nothing.
        model = controller->OnBuyItem(model);
    }
    ShowPrice();
}

bool NItemStoreController::IsOnSale() const {
    return model && model->Item() && !model->SerializedData().tierUnlocked;
}

void NItemStoreController::ShowPrice() {
    // Printed as a float because a price from float arithmetic would show its error as a double:
    // 0.1 would become 0.10000000149011612.
    price->SetText(IsOnSale() ? fmt::format("{}", static_cast<float>(model->Cost()))
                              : Localization::Get("Store_Sold"));
}

} // namespace trovelle
