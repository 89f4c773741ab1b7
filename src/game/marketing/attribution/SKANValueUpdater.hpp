#pragma once

#include <span>

/// Counts the adverts watched, and sorts that count into the buckets of a store's conversion value.
namespace trovelle::SKANValueUpdater {

void AdWatched();
/// From 0 for no adverts to 7 for 300 or more.
int AdsBucket();
/// The index of the last of the rising thresholds that the value has reached.
int GetPosition(int value, std::span<const int> thresholds);

} // namespace trovelle::SKANValueUpdater
