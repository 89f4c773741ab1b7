#pragma once

#include "game/Common.hpp"

namespace trovelle {

class NStoreObject;
class ProductObject;
class RoomInventoryData;

/// Random draws of products, in which those of one room's furniture sets may be favoured.
namespace FurnitureDraws {

using Products = std::vector<Ref<ProductObject>>;

/// The room whose products weigh more, and the rooms among which a product's room is looked for.
struct Favour {
    Ref<RoomInventoryData> room;
    std::vector<Ref<RoomInventoryData>> rooms;
};

/// -1 when no weight is positive.
int GetRandomWeightedIndex(const std::vector<int>& weights);
/// Every room by which the house can grow.
std::vector<Ref<RoomInventoryData>> AllRooms();
/// The first of the rooms whose sets sell it; may be empty.
Ref<RoomInventoryData> GetRoomByProduct(Ref<ProductObject> product,
                                        const std::vector<Ref<RoomInventoryData>>& rooms);
/// 5 for a product of the favoured room, and otherwise 1.
std::vector<int> SetWeights(const Products& products, const Favour& favour);
/// No candidate is drawn twice.
Products Draw(Products candidates, int count, const Favour& favour);
/// Avoids what was drawn before and adds to it; when too little is left, it starts over.
Products DrawInSet(int count, const NStoreObject& store, std::vector<int>& itemsUsed, const Favour& favour);

} // namespace FurnitureDraws

} // namespace trovelle
