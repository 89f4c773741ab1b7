#include "game/pickups/litter/TrashSpot.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"

namespace trovelle {

DESCRIBE(ZoneTrashSpots) {
    type.Field("Zone", &ZoneTrashSpots::Zone);
    type.Field("anchor", &ZoneTrashSpots::anchor);
    type.Field("offsets", &ZoneTrashSpots::offsets);
}

std::shared_ptr<TrashSpot> ZoneTrashSpots::GetTrashSpot() {
    auto free = trashSpots;
    std::erase_if(free, [](const auto& spot) { return spot->isUsed; });
    const auto spot = free.empty() ? trashSpots.at(0) : engine::Random::Pick(free);
    spot->isUsed = true;
    return spot;
}

} // namespace trovelle
