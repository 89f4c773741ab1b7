/*
 * Keeps the random block behind the choice of activities. Initialize and RegenerateSeed both
 * rebuild it under one key, and a new seed makes every scene reset its data.
 */
#include "game/narrative/state/ActivitySeed.hpp"

#include "game/narrative/catalogue/NActivityDatabase.hpp"

namespace trovelle::ActivitySeed {
namespace {

constexpr const char* ActivitiesRandomBlockKey = "Activities";
constexpr int BlocksBetweenSeedRegeneration = 1;

void CheckForSeedRegeneration(bool forceReload) {
    const auto interval = [forceReload](engine::DateTime last) {
        // A zero interval leaves the old seed no time to last, which forces a new one.
        return forceReload ? engine::TimeSpan::Zero() : RestOfHour(last);
    };
    ZeltRandom::SetBlock(ZeltRandom::Block(ActivitiesRandomBlockKey, interval));
    // Asks the block just set, so it must follow SetBlock.
    if (SeedChangedInLastLoad()) {
        for (const auto& scene : NActivityDatabase::Scenes()) {
            scene->RuntimeData().ResetData(forceReload);
        }
    }
}

} // namespace

void Initialize() {
    CheckForSeedRegeneration(false);
}

void RegenerateSeed() {
    CheckForSeedRegeneration(true);
}

bool Initialized() {
    return ZeltRandom::GetBlock(ActivitiesRandomBlockKey) != nullptr;
}

bool SeedChangedInLastLoad() {
    return Initialized() && Block().RegenerationDateReached();
}

ZeltRandom::Block& Block() {
    if (!Initialized()) {
        throw std::logic_error("no scene has been loaded yet, so there is no seed");
    }
    return *ZeltRandom::GetBlock(ActivitiesRandomBlockKey);
}

int GenerationSeed() {
    return Block().Seed();
}

engine::TimeSpan LeftTimeForGeneration() {
    return Block().LeftTimeForRegeneration();
}

engine::TimeSpan RestOfHour(engine::DateTime moment) {
    // At 14:20:30 this is 1 h - 20 min - 30 s = 39 min 30 s; on the full hour it is one hour.
    return engine::TimeSpan(BlocksBetweenSeedRegeneration, -moment.Minute(), -moment.Second());
}

} // namespace trovelle::ActivitySeed
