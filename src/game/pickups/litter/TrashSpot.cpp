#include "game/pickups/litter/TrashSpot.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/shell/town/Scenery.hpp"

namespace trovelle {

DESCRIBE(ZoneTrashSpots) {
    type.Field("Zone", &ZoneTrashSpots::Zone);
    type.Field("anchor", &ZoneTrashSpots::anchor);
    type.Field("offsets", &ZoneTrashSpots::offsets);
    type.Field("near", &ZoneTrashSpots::near);
    type.Field("nearOffsets", &ZoneTrashSpots::nearOffsets);
}

namespace {

/// So far from a spot in sight a pickup may be laid, when every spot in sight is taken.
constexpr Vec2 besides[] = {{0.8f, 0},    {-0.8f, 0},    {0, 0.6f},     {0, -0.6f},
                            {0.8f, 0.6f}, {-0.8f, 0.6f}, {0.8f, -0.6f}, {-0.8f, -0.6f}};
/// Two pickups nearer than this would lie over each other.
constexpr Vec2 apart{0.7f, 0.5f};

bool InViewLeft(const TrashSpot& spot) {
    return PlayerView::ShowsPickupWhenLeft(Vec2(spot.Postion));
}

// Litter that nobody could see or tap would hold the favour up for ever.
bool IsSeen(const TrashSpot& spot) {
    return PlayerView::PickupSeenWhenLeft(Vec2(spot.Postion));
}

using Spots = std::vector<std::shared_ptr<TrashSpot>>;

template <class Test>
Spots Those(const Spots& spots, const Test& test) {
    Spots those;
    std::ranges::copy_if(spots, std::back_inserter(those), [&](const auto& spot) { return test(*spot); });
    return those;
}

} // namespace

std::shared_ptr<TrashSpot> ZoneTrashSpots::GetTrashSpot() {
    const Spots free = Those(trashSpots, [](const TrashSpot& spot) { return !spot.isUsed; });
    // Where the player can tap it at once first, then where a pan brings it.
    Spots choices = Those(free, InViewLeft);
    if (choices.empty()) {
        choices = Those(free, IsSeen);
    }
    // Where only spots out of sight are free, it lies beside one in sight instead; once every spot is taken,
    // pickups share the first.
    if (choices.empty() && !free.empty()) {
        if (const auto beside = SpotBesideOneInSight()) {
            choices.push_back(beside);
        }
    }
    if (choices.empty()) {
        choices = free;
    }
    const auto spot = choices.empty() ? trashSpots.at(0) : engine::Random::Pick(choices);
    spot->isUsed = true;
    return spot;
}

// A new spot just beside one in sight, clear of every other, where one is in sight too.
std::shared_ptr<TrashSpot> ZoneTrashSpots::SpotBesideOneInSight() {
    const auto isClear = [&](Vec2 point) {
        return std::ranges::none_of(trashSpots, [&](const auto& other) {
            const Vec2 gap = glm::abs(point - Vec2(other->Postion));
            return gap.x < apart.x && gap.y < apart.y;
        });
    };
    for (const auto& spot : trashSpots) {
        if (!IsSeen(*spot)) {
            continue;
        }
        for (const Vec2 step : besides) {
            TrashSpot beside = *spot;
            beside.Postion += Vec3(step, 0);
            beside.isUsed = false;
            beside.Sorting = Scenery::SortingOrderAt(beside.Postion.y);
            if (isClear(Vec2(beside.Postion)) && IsSeen(beside)) {
                return trashSpots.emplace_back(std::make_shared<TrashSpot>(beside));
            }
        }
    }
    return nullptr;
}

} // namespace trovelle
