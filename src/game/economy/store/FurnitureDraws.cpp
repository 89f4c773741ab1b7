/*
 * Draws products at random by weight, without putting them back. SetWeights rates the candidates
 * by the favoured room, GetRandomWeightedIndex picks a position, and Draw repeats that until it
 * has enough; DrawInSet adds a list of earlier draws to avoid. No state is kept here: the favour
 * and the list of used ids belong to the caller.
 */
#include "game/economy/store/FurnitureDraws.hpp"

#include "engine/base/Random.hpp"
#include "engine/base/Search.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"

namespace trovelle {
namespace {

// One favoured product among five ordinary ones is drawn first in 5 of 10 cases.
constexpr int favouredWeight = 5;

} // namespace

// Walks along the weights until the random number is used up. For weights 1, 5 and 1 the sum is 7:
// 0 gives index 0, 1 to 5 give index 1, and 6 gives index 2. Negative weights count as zero.
int FurnitureDraws::GetRandomWeightedIndex(const std::vector<int>& weights) {
    int sum = 0;
    for (const int weight : weights) {
        sum += std::max(weight, 0);
    }
    int left = engine::Random::Range(0, sum);
    for (int i = 0; i < std::ssize(weights); ++i) {
        left -= std::max(weights[i], 0);
        if (left < 0) {
            return i;
        }
    }
    return -1;
}

std::vector<Ref<RoomInventoryData>> FurnitureDraws::AllRooms() {
    std::vector<Ref<RoomInventoryData>> rooms;
    for (const auto& item : InventoryDatabase::GetAllItems()) {
        if (const auto room = item.As<RoomInventoryData>()) {
            rooms.push_back(room);
        }
    }
    return rooms;
}

Ref<RoomInventoryData> FurnitureDraws::GetRoomByProduct(Ref<ProductObject> product,
                                                        const std::vector<Ref<RoomInventoryData>>& rooms) {
    return engine::FirstOrEmpty(rooms, [id = product->inventoryId()](Ref<RoomInventoryData> room) {
        return room && std::ranges::any_of(room->FurnitureSetToUnlock(), [id](Ref<NStoreObject> store) {
                   return store && std::ranges::count(store->ItemIds(), id) > 0;
               });
    });
}

// A product sold by several rooms counts for the first of them in the list, so it gets the higher
// weight only if that one is the favoured room. With no favoured room, all weights are 1.
std::vector<int> FurnitureDraws::SetWeights(const Products& products, const Favour& favour) {
    std::vector<int> weights;
    for (const auto& product : products) {
        const bool favoured = favour.room && GetRoomByProduct(product, favour.rooms) == favour.room;
        weights.push_back(favoured ? favouredWeight : 1);
    }
    return weights;
}

FurnitureDraws::Products FurnitureDraws::Draw(Products candidates, int count, const Favour& favour) {
    std::vector<int> weights = SetWeights(candidates, favour);
    Products drawn;
    while (std::ssize(drawn) < count && !candidates.empty()) {
        const int index = GetRandomWeightedIndex(weights);
        if (index < 0 || index >= std::ssize(candidates)) {
            break;
        }
        Log::Info("PRODUCT INT {}", index);
        drawn.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
        // Both lists must shrink at the same position, or the remaining weights would belong to
        // the wrong candidates.
        weights.erase(weights.begin() + index);
    }
    return drawn;
}

FurnitureDraws::Products FurnitureDraws::DrawInSet(int count, const NStoreObject& store,
                                                   std::vector<int>& itemsUsed, const Favour& favour) {
    Products candidates = store.GetAllProducts();
    for (const auto& product : store.GetAllProducts()) {
        // Checked before each removal, so at least count candidates survive if the store has that
        // many. With products A to E, a count of 2 and A, B and C used, D and E remain; the used
        // list is emptied, and after the draw it holds just those two.
        if (std::ssize(candidates) <= count) {
            itemsUsed.clear();
            break;
        }
        if (std::ranges::count(itemsUsed, product->inventoryId()) > 0) {
            Log::Info("Remove item from posible product {}", product->inventoryId());
            std::erase(candidates, product);
        } else {
            Log::Info("Product free to use {}", product->inventoryId());
        }
    }
    const Products drawn = Draw(candidates, count, favour);
    for (const auto& product : drawn) {
        if (std::ranges::count(itemsUsed, product->inventoryId()) == 0) {
            itemsUsed.push_back(product->inventoryId());
        }
    }
    return drawn;
}

} // namespace trovelle
