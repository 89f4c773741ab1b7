#pragma once

#include "game/Common.hpp"

namespace trovelle {

class NStoreObject;
class ProductObject;
class RoomInventoryData;

/// Random draws of products, in which those of one room's furniture sets may be favoured.
namespace FurnitureDraws {

using Products = std::vector<Ref<ProductObject>>;

/// -1 when no weight is positive.
int GetRandomWeightedIndex(const std::vector<int>& weights);
/// Every room by which the house can grow.
std::vector<Ref<RoomInventoryData>> AllRooms();
/// The first room whose sets sell it; may be empty.
Ref<RoomInventoryData> GetRoomByProduct(Ref<ProductObject> product);
/// 5 for a product of the favoured room, and otherwise 1.
std::vector<int> SetWeights(const Products& products, Ref<RoomInventoryData> favoured);
/// No candidate is drawn twice.
Products Draw(Products candidates, int count, Ref<RoomInventoryData> favoured);
/// Avoids what was drawn before and adds to it; when too little is left, it starts over.
Products DrawInSet(int count, const NStoreObject& store, std::vector<int>& itemsUsed,
                   Ref<RoomInventoryData> favoured);

} // namespace FurnitureDraws

} // namespace trovelle
