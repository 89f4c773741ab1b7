/*
 * Describes the fields of a gacha series and checks its data against the stores that sell its
 * prizes. Validate reports each problem and carries on, so one run lists them all.
 */
#include "game/economy/gacha/GachaSetInventory.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/render/Picture.hpp"
#include "game/economy/gacha/GachaStoreTab.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/TradingManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"

namespace trovelle {

DESCRIBE(GachaSetInventory, DataAsset) {
    type.Field("id", &GachaSetInventory::id);
    type.Field("setImage", &GachaSetInventory::setImage).Required();
    type.Field("setNameKey", &GachaSetInventory::setNameKey).Names(engine::AssetKind::Text);
    type.Field("setTimerDays", &GachaSetInventory::setTimerDays);
    type.Field("setDescription", &GachaSetInventory::setDescription).Names(engine::AssetKind::Text);
    type.Field("setData", &GachaSetInventory::setData).Required();
    type.Field("itemsIds", &GachaSetInventory::itemsIds);
    type.Field("Cost", &GachaSetInventory::Cost);
}

void GachaSetInventory::Validate(engine::Problems& problems) const {
    // With fewer, the saved choice never suffices, and the prizes change places at every visit.
    if (itemsIds.size() < GachaStoreTab::prizesShown) {
        problems.Add("A gacha set needs {} pieces or more", GachaStoreTab::prizesShown);
    }
    // An unknown product is reported once, since the furniture test is reached only by ids that
    // have a product.
    for (const int productId : itemsIds) {
        if (!NStoreObject::GetProduct(productId)) {
            problems.Add("There is no product {}", productId);
        } else if (!DecorationItemsDatabase::GetItemByInventoryID(productId)) {
            // The tab shows only what the furniture store sells.
            problems.Add("The product {} is no furniture", productId);
        }
    }
    // The same lookup by GUID is made when GachaStoreTab builds the set's cell; a set that is not
    // on sale would get no cell there and could not be won. An empty setData is passed over here,
    // as its GUID and name could not be read.
    if (setData && !TradingManager::tradingObject()->GetProductByGUID(setData->UniqueGUID())) {
        problems.Add("Its set {} is not on sale", setData->DataName());
    }
}

} // namespace trovelle
