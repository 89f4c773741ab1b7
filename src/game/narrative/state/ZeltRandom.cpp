/*
 * Keeps blocks of random draws in a map by key, each backed by a JSON preference with its seed,
 * step count and seed date. Building a block reads the preference, draws a new seed if the old one
 * has run out, and starts the generator from it. Draws go through Step, which counts and saves
 * them, so SetSeedStep can later bring the generator back by drawing again from the start.
 */
#include "game/narrative/state/ZeltRandom.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/SavedPreference.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

using engine::DateTime;
using engine::TimeSpan;

namespace {

constexpr int lowestSeed = 100'000'000;
constexpr int seedLimit = 1'000'000'000;

Global<std::map<std::string, ZeltRandom::Block>> blocks;

std::string PreferenceKey(const std::string& key) {
    return "RandomBlock_" + key;
}

} // namespace

DESCRIBE(ZeltRandom::Block::SavedData) {
    type.Field("seed", &SavedData::seed);
    type.Field("lastStep", &SavedData::lastStep);
    type.Field("lastRegenerationDate", &SavedData::lastRegenerationDate);
}

ZeltRandom::Block::Block(std::string name, const IntervalRule& interval, bool checkEveryStep)
    : key(std::move(name)), checkForRegenerationEveryStep(checkEveryStep) {
    savedData = ReadSavedPreference<SavedData>(PreferenceKey(key)).value_or(SavedData());
    timeBetweenRegeneration = interval(LastRegenerationDate());
    // Must be read before CheckForRegeneration, which sets the date to now and so hides that the
    // old seed had run out.
    regenerationDateReached = LeftTimeForRegeneration() == TimeSpan::Zero();
    CheckForRegeneration();
    randomGenerator = engine::RandomGenerator(savedData.seed);
}

ZeltRandom::Block::Block(std::string name, TimeSpan interval, bool checkEveryStep)
    : Block(std::move(name), [interval](DateTime) { return interval; }, checkEveryStep) {}

// The interval is chosen so that the last date plus the interval lands on the given date: a seed
// drawn two days before it gets two days.
ZeltRandom::Block::Block(std::string name, DateTime date, bool checkEveryStep)
    : Block(std::move(name), [date](DateTime last) { return date - last; }, checkEveryStep) {}

DateTime ZeltRandom::Block::LastRegenerationDate() const {
    return DateTime::Parse(savedData.lastRegenerationDate).value_or(DateTime::MinValue());
}

TimeSpan ZeltRandom::Block::LeftTimeForRegeneration() const {
    const DateTime last = LastRegenerationDate();
    const DateTime now = NTimeManager::CurrentTime();
    // A missing or unreadable date counts as run out, and so does one in the future, as after the
    // clock was set back; otherwise such a seed would outlast its interval.
    if (last == DateTime::MinValue() || last > now) {
        return TimeSpan::Zero();
    }
    // With an interval of 60 minutes, a seed 45 minutes old has 15 left and one 70 minutes old has
    // zero.
    return std::max(last + timeBetweenRegeneration - now, TimeSpan::Zero());
}

void ZeltRandom::Block::CheckForRegeneration() {
    if (LeftTimeForRegeneration() == TimeSpan::Zero()) {
        savedData = {engine::Random::Range(lowestSeed, seedLimit), 0, NTimeManager::CurrentTime().ToString()};
        Save();
    }
}

void ZeltRandom::Block::SetSeedStep(int step) {
    // The step is read from the save, which a kept cloud copy may fill with anything: two thousand million
    // draws, each written, would hold the game for good. A scene draws some hundreds within its hour.
    constexpr int mostReplayedSteps = 10'000;
    if (step < 0 || step > mostReplayedSteps) {
        Log::Warning(
            "A replay of {} draws of the block {} is beyond any scene's; it starts again from the seed", step,
            key);
        step = 0;
    }
    // The count restarts with the generator because Next counts every replayed draw again: a
    // replay of 3 steps brings it from 0 to 3, if no new seed falls due on the way.
    savedData.lastStep = 0;
    Save();
    randomGenerator = engine::RandomGenerator(savedData.seed);
    for (int replayed = 0; replayed < step; ++replayed) {
        Next();
    }
}

engine::RandomGenerator& ZeltRandom::Block::Step() {
    ++savedData.lastStep;
    Save();
    if (checkForRegenerationEveryStep) {
        CheckForRegeneration();
    }
    return randomGenerator;
}

void ZeltRandom::Block::Save() const {
    engine::Preferences::SetString(PreferenceKey(key), engine::ToJson(savedData));
}

ZeltRandom::Block* ZeltRandom::GetBlock(const std::string& key) {
    const auto found = blocks->find(key);
    return found == blocks->end() ? nullptr : &found->second;
}

ZeltRandom::Block& ZeltRandom::SetBlock(Block block) {
    // Copied before the block is moved from. An existing key has its block assigned in place, so
    // pointers from GetBlock stay valid and then see the new block.
    const std::string key = block.Key();
    return blocks->insert_or_assign(key, std::move(block)).first->second;
}

} // namespace trovelle
