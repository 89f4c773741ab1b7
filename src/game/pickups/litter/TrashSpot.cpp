#include "game/pickups/litter/TrashSpot.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "game/presentation/camera/PlayerView.hpp"

namespace trovelle {

DESCRIBE(ZoneTrashSpots) {
    type.Field("Zone", &ZoneTrashSpots::Zone);
    type.Field("anchor", &ZoneTrashSpots::anchor);
    type.Field("offsets", &ZoneTrashSpots::offsets);
}

std::shared_ptr<TrashSpot> ZoneTrashSpots::GetTrashSpot() {
    auto free = trashSpots;
    std::erase_if(free, [](const auto& spot) { return spot->isUsed; });
    // Litter that nobody could see or tap would hold the favour up for ever.
    std::vector<std::shared_ptr<TrashSpot>> seen;
    std::ranges::copy_if(free, std::back_inserter(seen),
                         [](const auto& spot) { return PlayerView::ShowsPickupAt(Vec2(spot->Postion)); });
    const auto& choices = seen.empty() ? free : seen;
    const auto spot = choices.empty() ? trashSpots.at(0) : engine::Random::Pick(choices);
    spot->isUsed = true;
    return spot;
}

} // namespace trovelle
