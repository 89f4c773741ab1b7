/*
 * Keeps which furniture has been unlocked, which is newest and which was never bought, and answers
 * what is on sale. Unlocked ids enter through AddUnlockedItems, which writes them both to the
 * stores' records and to the newest list; GetPoolFurniture later takes the newest list out through
 * TakeNewest, and RemoveUnPurchasedItem strikes off what was bought. The stores' records load on
 * the first call of StoresDatas, so the methods here reach them through it or FirstStore and not
 * through the field. Changes stay in memory until savedNewest or SaveStoresDatas writes them.
 */
#include "game/economy/store/FurnitureDatabaseManager.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Search.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr int initialAmount = 50;
// The quest furniture when neither the unpurchased list, the first store's deals nor a fresh draw
// gives an id.
constexpr int lastResortFurniture = 10101002;

const SavedRecord<FurnitureDatabaseManager::NewestFurnitures> savedNewest("Store:NewestFurniture");
const SavedRecord<FurnitureDatabaseManager::ExtraSetsUnlocked> savedExtraSets("Store:ExtraSets");
const SavedRecord<StoreFurniture::StoresData> savedStores("Store:FurnitureStores");
const PersistentVariable<engine::DateTime> newestReplacedAt("Store:NewestFurnitureDate");

/// False when it was there already.
bool AddOnce(std::vector<int>& ids, int id) {
    const bool isNew = std::ranges::count(ids, id) == 0;
    if (isNew) {
        ids.push_back(id);
    }
    return isNew;
}

} // namespace

DESCRIBE(FurnitureDatabaseManager::NewestFurnitures) {
    type.Field("Products", &NewestFurnitures::Products);
    type.Field("Unpurchased", &NewestFurnitures::Unpurchased);
}

DESCRIBE(FurnitureDatabaseManager::ExtraSetsUnlocked) {
    type.Field("items", &ExtraSetsUnlocked::items);
}

DESCRIBE(FurnitureDatabaseManager, Component) {
    type.Field("furnitureStore", &FurnitureDatabaseManager::furnitureStore).Required();
    type.Field("defaultFurnitureSet", &FurnitureDatabaseManager::defaultFurnitureSet);
    type.Field("initalItems", &FurnitureDatabaseManager::initalItems);
}

Ref<FurnitureDatabaseManager> MirelGameManager::FurnitureDatabaseManager() {
    return OneInScene<trovelle::FurnitureDatabaseManager>();
}

// Without a record, the first default set counts as unpurchased, which gives neighbours something
// to ask for. value_or evaluates its argument even when a record was found, so defaultFurnitureSet
// must hold a set in either case.
void FurnitureDatabaseManager::Awake() {
    furnituresNew =
        savedNewest.TryLoad().value_or(NewestFurnitures{.Unpurchased = defaultFurnitureSet.at(0)->ItemIds()});
}

// Sets the amount rather than adding to it, so repeated starts do not pile up. If the tutorial is
// still running after the first second, nothing happens until Start runs again.
Task<> FurnitureDatabaseManager::TopUpInitialItems() {
    co_await engine::Seconds(1);
    if (MirelTutorialController::AllBlocksFinished()) {
        for (const auto& item : initalItems) {
            Log::Info("FIX AMOUNT");
            item->SetAmount(initialAmount);
        }
    }
}

// The lookup in furnitureStore comes first because ids of other goods, such as clothes, reach this
// method too; callers use the empty result to sort them out.
Ref<ProductObject> FurnitureDatabaseManager::GetProductByID(int inventoryId) const {
    return std::ranges::count(furnitureStore->ItemIds(), inventoryId) > 0
               ? NStoreObject::GetProduct(inventoryId)
               : nullptr;
}

void FurnitureDatabaseManager::Validate(engine::Problems& problems) const {
    auto stores = GetAvailableStores();
    stores.push_back(furnitureStore);
    NStoreObject::CheckSold(
        problems, stores, [](int id) { return bool(DecorationItemsDatabase::GetItemByInventoryID(id)); },
        "decoration item");
}

// The default sets stay in front, since StoreFurniture chooses its store by index in this list. A
// default set that a room lists as well is not added again.
std::vector<Ref<NStoreObject>> FurnitureDatabaseManager::GetAvailableStores() const {
    auto stores = defaultFurnitureSet;
    for (const auto& room : FurnitureDraws::AllRooms()) {
        for (const auto& store : room->FurnitureSetToUnlock()) {
            if (room->IsUnlocked() && std::ranges::count(defaultFurnitureSet, store) == 0) {
                stores.push_back(store);
            }
        }
    }
    return stores;
}

// An empty datas means that nothing has been loaded yet. Of then makes sure of one record, so this
// branch runs once and FirstStore can use front(). A session that begins within the tutorial keeps
// the records it built in memory, and the first save after the tutorial writes those.
StoreFurniture::StoresData& FurnitureDatabaseManager::StoresDatas() {
    if (storesDatas.datas.empty()) {
        if (MirelTutorialController::AllBlocksFinished()) {
            storesDatas = savedStores.Load();
            storesDatas.newFurnitures.clear();
        }
        storesDatas.Of(defaultFurnitureSet.front()->IdStore());
    }
    return storesDatas;
}

void FurnitureDatabaseManager::SaveStoresDatas() {
    if (MirelTutorialController::AllBlocksFinished()) {
        savedStores.Save(StoresDatas());
    }
}

void FurnitureDatabaseManager::AddUnlockedItems(const std::vector<std::string>& itemsID, bool refreshStore) {
    // Drops newest pieces still waiting from earlier unlocks, so that the coming restock puts this
    // batch first.
    if (refreshStore) {
        furnituresNew.Products.clear();
        ResetUnlockedTimes();
    }
    StoreFurniture::StoresData& stores = StoresDatas();
    for (const std::string& text : itemsID) {
        const auto id = engine::ParseInt(text);
        if (id && AddOnce(stores.unlockedFurnitures, *id)) {
            stores.newFurnitures.push_back(*id);
            // Protects the "new" marks for one restock: SetupDeals finds false, keeps
            // newFurnitures and sets the flag back to true, and the restock after that clears the
            // list.
            stores.refreshNewItems = false;
            furnituresNew.Products.push_back(*id);
            furnituresNew.Unpurchased.push_back(*id);
        }
    }
    savedNewest.Save(furnituresNew);
    SaveStoresDatas();
}

void FurnitureDatabaseManager::AddNewsetsItems(const Products& products) {
    furnituresNew.Products.clear();
    for (const auto& product : products) {
        furnituresNew.Products.push_back(product->inventoryId());
        furnituresNew.Unpurchased.push_back(product->inventoryId());
    }
    newestReplacedAt.SetValue(NTimeManager::CurrentTime());
    savedNewest.Save(furnituresNew);
}

// The emptied list is saved at once, so that a restart does not put the same pieces first again.
std::vector<int> FurnitureDatabaseManager::TakeNewest() {
    const std::vector<int> newest = std::exchange(furnituresNew.Products, {});
    if (!newest.empty()) {
        savedNewest.Save(furnituresNew);
    }
    return newest;
}

void FurnitureDatabaseManager::RemoveUnPurchasedItem(int inventoryId) {
    auto& ids = furnituresNew.Unpurchased;
    if (const auto found = std::ranges::find(ids, inventoryId); found != ids.end()) {
        ids.erase(found);
        savedNewest.Save(furnituresNew);
    }
}

// Changes the records in memory only; AddUnlockedItems saves them once it has added its ids.
void FurnitureDatabaseManager::ResetUnlockedTimes() {
    for (auto& store : StoresDatas().datas) {
        store.SetNextReload(NTimeManager::CurrentTime());
    }
}

void FurnitureDatabaseManager::AddExtraSet(int setId) {
    if (ExtraSetsUnlocked sets = savedExtraSets.Load(); AddOnce(sets.items, setId)) {
        savedExtraSets.Save(sets);
    }
}

// Looks for candidates in falling order of preference: pieces never bought, the first store's
// current deals, one freshly drawn product, and at last a fixed id. Each source is tried only when
// those before it left nothing, so ids is never empty when Pick is reached.
int FurnitureDatabaseManager::GetQuestFurnitureInStorePool(bool addInStore) {
    // Levels unlock clothes too, and nobody can buy more of what they have no room for.
    std::vector<int> ids = furnituresNew.Unpurchased;
    const auto cannotBeBought = [this](int id) {
        const auto product = GetProductByID(id);
        return !product || !product->GetInventoryItem()->HasRoomFor(1);
    };
    std::erase_if(ids, cannotBeBought);
    if (ids.empty()) {
        std::ranges::transform(FirstStore().items, std::back_inserter(ids), &StoreTab::ItemData::productId);
        std::erase_if(ids, cannotBeBought);
    }
    if (ids.empty()) {
        // Drawing has a side effect: GetPoolFurniture empties the newest list even for a single
        // product.
        const Products pool = GetPoolFurniture(1);
        ids = {pool.empty() ? lastResortFurniture : pool.front()->inventoryId()};
    }
    // Nobody should be sent to buy the floor that they are standing on.
    const auto isOwned = [this](int id) {
        const auto product = GetProductByID(id);
        return product && product->GetInventoryItem()->IsUnlocked();
    };
    // Owned pieces are dropped only if something else remains. With one owned and one new id, just
    // the new one is left; with two owned ids, both stay.
    if (!std::ranges::all_of(ids, isOwned)) {
        std::erase_if(ids, isOwned);
    }
    const int id = engine::Random::Pick(ids);
    if (addInStore) {
        TryAddQuestFurniture(id);
    }
    return id;
}

void FurnitureDatabaseManager::TryAddQuestFurniture(int furnitureID) {
    auto& store = FirstStore();
    // The tag is added before a spare deal is sought, so that isSpare already knows every quest
    // item.
    AddOnce(store.QuestItems, furnitureID);
    if (std::ranges::count(store.items, furnitureID, &StoreTab::ItemData::productId) == 0) {
        const auto isSpare = [&store](const StoreTab::ItemData& deal) {
            return std::ranges::count(store.QuestItems, deal.productId) == 0;
        };
        // Replaces the first deal that no neighbour asks for. If there is none, the deals stay as
        // they are, and the tag alone lets a later GetPoolFurniture offer the piece.
        if (StoreTab::ItemData* spare = engine::FirstOrNull(store.items, isSpare)) {
            *spare = {.productId = furnitureID};
        }
    }
    SaveStoresDatas();
}

void FurnitureDatabaseManager::RemoveQuestFurniture(int inventoryId, bool all) {
    // Only the tag goes; the deal itself stays in the store. Nothing is written when no tag
    // matched.
    if (std::erase_if(FirstStore().QuestItems, [=](int id) { return all || id == inventoryId; }) > 0) {
        SaveStoresDatas();
    }
}

} // namespace trovelle
