/*
 * Keeps the wardrobe's stock: which dresses are owned, which products can be offered, and which
 * bare pieces stand for wearing nothing. Awake gathers the inventories, grants the default dresses
 * and indexes the products of allDressingStore by inventory ID; the pool methods draw on that
 * index. Ownership is read from item amounts, while dressingDatas is a snapshot that
 * UpdateMyInventory rebuilds. The preview methods use the bare pieces in offDatas, and the set
 * found among them, to undress a character before a look is put on.
 */
#include "game/dressing/DressingDatabaseManager.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Search.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/economy/inventory/InventoryData.hpp"
#include "game/economy/trading/NStoreObject.hpp"

namespace trovelle {
namespace {

bool IsOwned(Ref<ProductObject> product) {
    return product->GetInventoryItem()->GetAmount() > 0;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

DESCRIBE(DressingDatabaseManager, Component) {
    type.Field("allDressingStore", &DressingDatabaseManager::allDressingStore).Required();
    type.Field("dressingStores", &DressingDatabaseManager::dressingStores);
    type.Field("datasDefault", &DressingDatabaseManager::datasDefault);
    type.Field("offDatas", &DressingDatabaseManager::offDatas);
    type.Field("storeItemsDataVar", &DressingDatabaseManager::storeItemsDataVar);
    type.Method("UnlockAllDressings", &DressingDatabaseManager::UnlockAllDressings);
    type.Method("UnlockAlmostDressing", &DressingDatabaseManager::UnlockAlmostDressing);
}

void DressingDatabaseManager::Awake() {
    for (const auto collection : DressDatabase::GetProfileByName("MirelCharacter")->DressSetDatas()) {
        dressingInventory.push_back(collection->InventoryData());
    }
    // Comes before UpdateMyInventory below, so that the defaults are counted as owned in the first
    // snapshot.
    GiveDefaultDresses();
    // The first set in offDatas that is also what GetOffDress returns for its own mask.
    offSet = engine::FirstOrEmpty(offDatas, [this](Ref<DressData> dress) {
        return dress->IsSet() && GetOffDress(dress->TargetMask()) == dress;
    });
    for (const Ref<ProductObject> product : allDressingStore->GetAllProducts()) {
        // If two products share an inventory ID, the later one is kept.
        productsDictionary[product->inventoryId()] = product;
    }
    // Every dress's saved record is read while the game loads, rather than in the wardrobe's first frame.
    UpdateMyInventory();
}

void DressingDatabaseManager::Validate(engine::Problems& problems) const {
    // A copy, so that the full store can be checked with the others without joining the member
    // list.
    auto stores = dressingStores;
    stores.push_back(allDressingStore);
    NStoreObject::CheckSold(
        problems, stores, [](int id) { return bool(DressDatabase::GetDressByInventoryID(id)); },
        "dressing item");
}

// Sets each default's amount to 1 and remembers its ID, which keeps it out of PoolCandidates.
// Dresses without an inventory item are skipped.
void DressingDatabaseManager::GiveDefaultDresses() {
    for (const Ref<DressData> dress : datasDefault) {
        if (const auto item = dress->InventoryItemData()) {
            defaultProducts.push_back(item->ID());
            item->SetAmount(1);
        }
    }
}

Ref<ProductObject> DressingDatabaseManager::GetProductByID(int id) const {
    return productsDictionary.contains(id) ? productsDictionary.at(id) : nullptr;
}

Ref<InventoryItemData> DressingDatabaseManager::GetInventoryByID(int id) const {
    const auto product = GetProductByID(id);
    return product ? product->GetInventoryItem() : nullptr;
}

Ref<DressData> DressingDatabaseManager::GetOffDress(int mask) const {
    return FindDressRecord(offDatas, &DressData::TargetMask, mask);
}

bool DressingDatabaseManager::IsBare(Ref<DressData> dress) const {
    return std::ranges::find(offDatas, dress) != offDatas.end();
}

DressList DressingDatabaseManager::GetDressData(const Products& products) {
    DressList dresses;
    for (const Ref<ProductObject> product : products) {
        dresses.push_back(DressDatabase::GetDressByInventoryID(product->inventoryId()));
    }
    return dresses;
}

// Later changes to item amounts show up in dressingDatas only after another call.
void DressingDatabaseManager::UpdateMyInventory() {
    dressingDatas.clear();
    for (const Ref<InventoryData> inventory : dressingInventory) {
        for (const Ref<InventoryItemData> item : inventory->Items()) {
            if (const auto dress =
                    item->GetAmount() > 0 ? DressDatabase::GetDressByInventoryID(item->ID()) : nullptr) {
                dressingDatas.push_back(dress);
            }
        }
    }
}

// Leaves out the bare pieces, the first of which GettOffDressByStore returns for the same store.
DressList DressingDatabaseManager::GetMyDressingsByStore(const NStoreObject& store) const {
    DressList dresses = GetDressData(store.GetUnlockedProducts());
    std::erase_if(dresses, [this](Ref<DressData> dress) { return IsBare(dress); });
    return dresses;
}

Ref<DressData> DressingDatabaseManager::GettOffDressByStore(const NStoreObject& store) const {
    return engine::FirstOrEmpty(GetDressData(store.GetUnlockedProducts()),
                                [this](Ref<DressData> dress) { return IsBare(dress); });
}

bool DressingDatabaseManager::HasDressToBuy() const {
    const auto collections = DressDatabase::GetProfileByName("PlayerAvatar")->DressSetDatas();
    return std::ranges::any_of(collections, [](Ref<DressingSetData> collection) {
        return std::ranges::any_of(collection->InventoryData()->Items(),
                                   [](Ref<InventoryItemData> item) { return item->GetAmount() <= 0; });
    });
}

DressingDatabaseManager::Products DressingDatabaseManager::GetPoolDressing() const {
    Products products;
    for (const auto& [id, product] : productsDictionary) {
        products.push_back(product);
    }
    return products;
}

// Takes every product not owned, and owned ones only when the rest of the index is needed to reach
// the number. With five products, all owned, and two needed, the first three are passed over and
// the last two taken. Defaults are never taken, so the result can fall short; it can also be
// longer than asked.
std::vector<int> DressingDatabaseManager::PoolCandidates(int itemsNeeded) const {
    std::vector<int> candidates;
    auto unvisited = std::ssize(productsDictionary);
    for (const auto& [id, product] : productsDictionary) {
        // The count still includes the current product when compared, and drops by one afterwards.
        const bool isNeeded = unvisited-- <= itemsNeeded - std::ssize(candidates);
        if (!Contains(defaultProducts, id) && (isNeeded || !IsOwned(product))) {
            candidates.push_back(id);
        }
    }
    return candidates;
}

DressingDatabaseManager::Products DressingDatabaseManager::GetPoolDressing(
    int itemsNeeded, const std::vector<int>& currentItems) const {
    std::vector<int> candidates = PoolCandidates(itemsNeeded);
    // Current items are dropped only while there are candidates to spare. With four candidates,
    // three needed and two of them current, the first is dropped and the second stays.
    for (const int current : currentItems) {
        if (std::ssize(candidates) > itemsNeeded) {
            std::erase(candidates, current);
        }
    }
    Products picks;
    while (std::ssize(picks) < itemsNeeded && !candidates.empty()) {
        // The weights are worked out anew for each pick, because the index must match the list
        // that the last erase shortened. No product is picked twice, and fewer come back if the
        // candidates run out.
        const auto pick = candidates.begin() + GetRandomWeightedIndex(SetWeights(candidates));
        picks.push_back(productsDictionary.at(*pick));
        candidates.erase(pick);
    }
    return picks;
}

// Walks the weights until the draw is used up. For {2, 0, 3} the total is 5: a draw of 0 or 1
// gives index 0, and 2 to 4 give index 2. Negative weights count as 0, and an empty list gives -1.
int DressingDatabaseManager::GetRandomWeightedIndex(const std::vector<int>& weights) {
    int total = 0;
    for (const int weight : weights) {
        total += std::max(weight, 0);
    }
    int left = engine::Random::Range(0, total);
    for (int index = 0; index < std::ssize(weights); ++index) {
        left -= std::max(weights[index], 0);
        if (left < 0) {
            return index;
        }
    }
    return -1;
}

int DressingDatabaseManager::GetLeftItems(const std::vector<int>& ignoreItems) const {
    return static_cast<int>(std::ranges::count_if(GetPoolDressing(), [&](Ref<ProductObject> product) {
        return !IsOwned(product) && !Contains(ignoreItems, product->inventoryId());
    }));
}

// Goes through the separate stores and not the full one, so a product sold in two of them appears
// twice.
DressingDatabaseManager::Products DressingDatabaseManager::GetLeftPoolDressing() const {
    Products left;
    for (const Ref<NStoreObject> store : dressingStores) {
        std::ranges::remove_copy_if(store->GetAllProducts(), std::back_inserter(left), IsOwned);
    }
    return left;
}

// Saved deals take precedence over the pool. Returns an inventory ID, or -1 when there is nothing
// to offer.
int DressingDatabaseManager::GetRandomClothInStorePool() const {
    if (const auto deals = storeItemsDataVar.Load().items; !deals.empty()) {
        return engine::Random::Pick(deals).productId;
    }
    const Products pool = GetPoolDressing(1);
    return pool.empty() ? -1 : pool.front()->inventoryId();
}

void DressingDatabaseManager::Undress(DressCharacter& character) const {
    character.LoadRule(offSet);
    for (const Ref<DressData> bare : offDatas) {
        character.LoadRule(bare);
    }
}

// Undresses first, so that nothing from the preview's last look remains where the saved one has no
// piece. With nothing saved, the avatar's default dresses are added as its personalization.
void DressingDatabaseManager::WearSavedLook(DressCharacter& preview) const {
    Undress(preview);
    preview.LoadPersonalization();
    if (preview.DressPersonalization().empty()) {
        for (const auto dress : DressDatabase::GetVisualDataByDataName("PlayerAvatar")->DressDatas()) {
            preview.AddDressPersonalization(dress);
        }
    }
}

void DressingDatabaseManager::Uncover(DressCharacter& preview, const DressData& dress) const {
    if (preview.IsCoveredBySet(dress)) {
        preview.AddDressPersonalization(offSet);
    }
}

void DressingDatabaseManager::UnlockAllDressings() {
    for (const auto item : allDressingStore->GetAllInventoryItems()) {
        item->SetAmount(1);
    }
}

void DressingDatabaseManager::UnlockAlmostDressing() {
    const auto items = allDressingStore->GetAllInventoryItems();
    // Leaves the last item alone. Written as index + 1 because size() - 1 would wrap round on an
    // empty list.
    for (size_t index = 0; index + 1 < items.size(); ++index) {
        items[index]->SetAmount(1);
    }
}

} // namespace trovelle
