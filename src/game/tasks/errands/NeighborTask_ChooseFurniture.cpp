/*
 * Draws a random handful of furniture ids for a neighbour. Each call shuffles afresh and stores
 * nothing, so a caller that wants to show the same offer twice must keep the result.
 */
#include "game/tasks/errands/NeighborTask_ChooseFurniture.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"

namespace trovelle {

DESCRIBE(NeighborRandomDecos) {
    type.Field("NeighborID", &NeighborRandomDecos::NeighborID);
    type.Field("randomFurnitures", &NeighborRandomDecos::randomFurnitures).Required();
}

DESCRIBE(NeighborTask_ChooseFurniture, NeighborTaskBase) {
    type.Field("neighborDecos", &NeighborTask_ChooseFurniture::neighborDecos).Required();
    type.Field("countOptions", &NeighborTask_ChooseFurniture::countOptions);
}

std::vector<std::string> NeighborTask_ChooseFurniture::GetRandomOptionsByNeighbor(
    const std::string& neighborID) const {
    const auto own = std::ranges::find(neighborDecos, neighborID, &NeighborRandomDecos::NeighborID);
    // This is a copy, so shuffling and shortening leave the authored list whole. The fallback
    // needs at least one entry in neighborDecos, as at(0) throws on an empty list.
    auto options = (own != neighborDecos.end() ? *own : neighborDecos.at(0)).randomFurnitures;
    engine::Random::Shuffle(options);
    options.resize(std::min<size_t>(countOptions, options.size()));
    return options;
}

} // namespace trovelle
