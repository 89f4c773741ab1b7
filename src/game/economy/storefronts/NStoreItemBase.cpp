/*
 * Joins a catalogue entry with an optional price modifier and the saved state of its slot. The
 * prices are computed at each call, while buying is left to the store, which is told the catalogue
 * index.
 */
#include "game/economy/storefronts/NStoreItemBase.hpp"

#include "engine/Describe.hpp"
#include "game/economy/storefronts/NStoreController.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

DESCRIBE(NStoreItemSerializable) {
    type.Field("itemId", &NStoreItemSerializable::itemId);
    type.Field("tierUnlocked", &NStoreItemSerializable::tierUnlocked);
    type.Field("prefId", &NStoreItemSerializable::prefId);
}

NStoreItemBase::NStoreItemBase(Ref<InventoryItemData> model, Ref<GenericObject> entry,
                               const NEconomyModifier* modifier, int index)
    : item(entry), inventoryItem(model), index(index), modifier(modifier) {}

// The modifier is chosen once, here, so the slot keeps it even if a different one applies later.
NStoreItemBase::NStoreItemBase(Ref<InventoryItemData> model, Ref<GenericObject> entry, int index)
    : NStoreItemBase(model, entry, entry->GetModifier(NTimeManager::CurrentTime()), index) {}

NStoreItemBase::NStoreItemBase(Ref<ProductObject> product)
    : NStoreItemBase(product->GetInventoryItem(), product, product->index()) {}

double NStoreItemBase::Cost() const {
    if (!modifier) {
        return item->costAmmount();
    }
    // An additive modifier takes precedence: 25 plus 20 gives 45, while a multiplier of 0.5 gives
    // 12.5.
    const auto cost = static_cast<float>(item->costAmmount());
    return modifier->costAdditive ? cost + modifier->costAdditiveAmount
                                  : cost * modifier->costPriceMultiplier;
}

std::vector<double> NStoreItemBase::Costs() const {
    if (!item) {
        return {};
    }
    // Works on a copy, so the entry's own prices stay as they are. An additive 20 turns 100 and 5
    // into 120 and 25.
    std::vector<double> costs = item->CostAmmounts();
    if (modifier && modifier->costAdditive) {
        std::ranges::for_each(costs, [this](double& cost) { cost += modifier->costAdditiveAmount; });
    } else if (modifier) {
        costs = modifier->GetPrices(costs);
    }
    return costs;
}

bool NStoreItemBase::OnBuy(const NStoreControllerBase& controller, int quantity) {
    if (serialized.tierUnlocked) {
        return false;
    }
    const auto store = controller.Store();
    // An entry that is not a product is bought as a service.
    return item.As<ProductObject>() ? store->buyProduct(index, quantity) : store->buyService(index, quantity);
}

void NStoreItemBase::OnSell() {
    // Services cannot be sold back, so for them this does nothing.
    if (const auto product = item.As<ProductObject>()) {
        product->SellItem(1);
    }
}

} // namespace trovelle
