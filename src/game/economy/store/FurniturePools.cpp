/*
 * Puts together the pools from which the furniture store's deals are drawn, and the deals
 * themselves. GetPoolFurniture with a count is the main path: StorePool gathers the candidates,
 * ReserveMaterial sets a floor and a shelf material aside, quest items and newest pieces take
 * their slots, and DrawFromOneSet fills the rest. Materials must be reserved before TakeNewest
 * runs, because ReserveMaterial reads the list that it empties.
 */
#include <set>
#include "engine/base/Random.hpp"
#include "engine/base/Search.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/house/unlocking/RoomsManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

using Products = FurnitureDraws::Products;

// Below this, materials are not set aside but stay in the pool, where a draw can pick them like
// any other piece. With three deals, two materials still leave one slot for something else.
constexpr int leastDealsWithMaterials = 3;

void Append(Products& products, const Products& more) {
    products.insert(products.end(), more.begin(), more.end());
}

Products ProductsOf(const std::vector<Ref<NStoreObject>>& stores) {
    Products products;
    for (const auto& store : stores) {
        Append(products, store->GetAllProducts());
    }
    return products;
}

bool IsMaterial(Ref<ProductObject> product, FloorWallType type) {
    const auto material = DecorationItemsDatabase::GetItemByInventoryID(product->inventoryId())
                              .As<MaterialDecorationItemData>();
    return material && material->MaterialType() == type;
}

// Inventory id 10101002, for example, belongs to set 1010.
int SetOf(Ref<ProductObject> product) {
    return FurnitureDatabaseManager::GetSetId(product->inventoryId());
}

} // namespace

Products FurnitureDatabaseManager::DefaultProducts() const {
    return ProductsOf(defaultFurnitureSet);
}

// Filters the full store rather than looking up each unlocked id, so ids that are not furniture
// drop out by themselves.
Products FurnitureDatabaseManager::UnlockedProducts() {
    Products products = furnitureStore->GetAllProducts();
    std::erase_if(products, [&unlocked = StoresDatas().unlockedFurnitures](Ref<ProductObject> product) {
        return std::ranges::count(unlocked, product->inventoryId()) == 0;
    });
    return products;
}

Products FurnitureDatabaseManager::GetAlAvaliableFurnitures() {
    Products products = UnlockedProducts();
    Append(products, DefaultProducts());
    return products;
}

// Also brings lastRoom up to date, on which the weights of later draws depend.
Products FurnitureDatabaseManager::GetPoolFurniture() {
    GetLastRoomUnlocked();
    return ProductsOf(GetAvailableStores());
}

Products FurnitureDatabaseManager::StorePool(int itemsNeeded, const std::vector<int>& avoided) {
    Products pool = DefaultProducts();
    for (const auto& product : UnlockedProducts()) {
        if (std::ranges::count(pool, product) == 0) {
            pool.push_back(product);
        }
    }
    // These are topped up at every start, so they would only ever show as sold out.
    for (const auto& item : initalItems) {
        std::erase(pool, GetProductByID(item->ID()));
    }
    for (const int id : avoided) {
        // Avoiding stops once the pool is down to the number needed. With 8 products, 6 needed and
        // 4 of them to avoid, two are removed and the other two may appear again.
        if (std::ssize(pool) > itemsNeeded) {
            std::erase(pool, GetProductByID(id));
        }
    }
    return pool;
}

Products FurnitureDatabaseManager::GetPoolFurniture(int itemsNeeded, const std::vector<int>& currentItems) {
    Products pool = StorePool(itemsNeeded, currentItems);
    Products materials;
    if (itemsNeeded >= leastDealsWithMaterials) {
        for (const FloorWallType type : {FloorWallType::Floor, FloorWallType::Shelves}) {
            if (const auto material = ReserveMaterial(pool, type)) {
                materials.push_back(material);
            } else {
                Log::Info("FAIL TO ADD {}", engine::EnumName(type));
            }
        }
    }

    Products deals;
    // The reserved materials count as placed from the start, although they are appended last. With
    // 6 deals and both materials, 4 slots are open at first.
    const auto openSlots = [&] { return itemsNeeded - static_cast<int>(deals.size() + materials.size()); };
    const auto offer = [&](const std::vector<int>& ids, int slotsToLeave) {
        for (const int id : ids) {
            const auto product = GetProductByID(id);
            const bool offered =
                std::ranges::count(deals, product) + std::ranges::count(materials, product) > 0;
            if (product && !offered && openSlots() > slotsToLeave) {
                deals.push_back(product);
                // Keeps DrawFromOneSet from drawing the same product a second time.
                std::erase(pool, product);
            }
        }
    };
    // Leaves one slot free, so quest items cannot fill the whole store; with 4 open slots, at most
    // 3 go to them. Newest pieces may then use the last one. Those that find no slot are not put
    // back on the newest list.
    offer(FirstStore().QuestItems, 1);
    offer(TakeNewest(), 0);
    Append(deals, DrawFromOneSet(pool, openSlots()));
    Append(deals, materials);
    return deals;
}

Ref<ProductObject> FurnitureDatabaseManager::ReserveMaterial(Products& pool, FloorWallType type) const {
    const auto isOfType = [type](Ref<ProductObject> product) { return IsMaterial(product, type); };
    Products materials;
    std::ranges::copy_if(pool, std::back_inserter(materials), isOfType);
    if (materials.empty()) {
        return nullptr;
    }
    // The whole type leaves the pool, so the random draw adds no second floor or shelf material.
    std::erase_if(pool, isOfType);
    const auto newest = engine::FirstOrEmpty(materials, [this](Ref<ProductObject> product) {
        return std::ranges::count(furnituresNew.Products, product->inventoryId()) > 0;
    });
    // front() is valid because materials is not empty and each weight is at least 1, so Draw gives
    // one product.
    return newest ? newest : FurnitureDraws::Draw(materials, 1, Favour()).front();
}

Products FurnitureDatabaseManager::DrawFromOneSet(Products pool, int count) const {
    if (pool.empty() || count <= 0) {
        return {};
    }
    std::set<int> sets;
    std::ranges::transform(pool, std::inserter(sets, sets.end()), SetOf);
    // Picks among distinct set ids, so a set with two pieces left is as likely as one with twenty.
    const int chosen = engine::Random::Pick(sets);

    // A set that is too small is made up with others at random.
    engine::Random::Shuffle(pool);
    const auto others = std::ranges::stable_partition(
        pool, [chosen](Ref<ProductObject> product) { return SetOf(product) == chosen; });
    const size_t inSet = pool.size() - others.size();
    // Cuts the pool to the chosen set, or to count if the set is smaller. For a count of 3, a set
    // of 5 leaves those 5 to draw from; a set of 2 leaves them and one other. Because of the
    // shuffle, that other is a random one.
    pool.resize(std::clamp<size_t>(count, inSet, pool.size()));
    return FurnitureDraws::Draw(pool, count, Favour());
}

// The comparison is strict, so of two rooms with the same date the earlier in the list wins. If no
// room is repaired, lastRoom keeps its value.
void FurnitureDatabaseManager::GetLastRoomUnlocked() {
    engine::DateTime latest;
    for (const auto& room : MirelGameManager::RoomsManager()->UserRooms().rooms) {
        if (room.isRepaired && room.DateToUnlock() > latest) {
            latest = room.DateToUnlock();
            lastRoom = room.RoomInventory();
        }
    }
}

} // namespace trovelle
