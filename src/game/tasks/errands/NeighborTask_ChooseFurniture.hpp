#pragma once

#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle {

/// The pieces from which one neighbour's offer is drawn, as inventory ids.
struct NeighborRandomDecos {
    std::string NeighborID;
    std::vector<std::string> randomFurnitures;

    DESCRIBED(NeighborRandomDecos);
};

/// Try a few pieces in a room and keep one. The command OpenChooseFurniture does the work.
class NeighborTask_ChooseFurniture : public NeighborTaskBase {
public:
    /// A neighbour without a list of their own draws from the first.
    std::vector<std::string> GetRandomOptionsByNeighbor(const std::string& neighborID) const;

private:
    std::vector<NeighborRandomDecos> neighborDecos;
    int countOptions = 3;

    DESCRIBED(NeighborTask_ChooseFurniture);
};

} // namespace trovelle
