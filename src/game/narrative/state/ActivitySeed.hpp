#pragma once

#include "game/narrative/state/ZeltRandom.hpp"

/// The seed from which every scene's activities are chosen. It lasts until the next full hour.
namespace trovelle::ActivitySeed {

/// Builds the block anew. If that draws a new seed, every scene forgets its selection.
void Initialize();
/// Draws a new seed at once; priority activities are forgotten too.
void RegenerateSeed();

bool Initialized();
bool SeedChangedInLastLoad();
/// Throws before the first Initialize.
ZeltRandom::Block& Block();
int GenerationSeed();
engine::TimeSpan LeftTimeForGeneration();

/// The time from a moment to the next full hour, leaving aside fractions of a second.
engine::TimeSpan RestOfHour(engine::DateTime moment);

} // namespace trovelle::ActivitySeed
