/*
 * Takes sold units from the inventory and credits the player in the product's currencies.
 */
#include "game/economy/trading/ProductObject.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(ProductObject, GenericObject) {
    type.Field("item", &ProductObject::item).Required();
    type.Field("sellAmmounts", &ProductObject::sellAmmounts);
    type.Field("isRenewable", &ProductObject::isRenewable);
}

bool ProductObject::SellItem(int amount) const {
    // A negative amount would otherwise add items and take money.
    if (amount <= 0 || item->GetAmount() < amount) {
        return false;
    }
    item->AddAmount(-amount);
    // Currencies without a sale price are passed over.
    for (size_t i = 0; i < std::min(sellAmmounts.size(), Currencies().size()); ++i) {
        Currencies()[i].AddValue(sellAmmounts[i] * amount);
    }
    return true;
}

} // namespace trovelle
