/*
 * Keeps a running count of watched adverts in the preferences and finds its bucket by a binary
 * search.
 */
#include "game/marketing/attribution/SKANValueUpdater.hpp"

#include <algorithm>

#include "engine/device/Preferences.hpp"

namespace trovelle::SKANValueUpdater {
namespace {

constexpr std::string_view adsWatchedKey = "AdsWatched";
// Must stay in rising order for the search. With 15 adverts the first larger threshold is 20 at
// index 3, so the bucket is 2.
constexpr int adsThresholds[] = {0, 1, 10, 20, 60, 85, 200, 300};

} // namespace

void AdWatched() {
    engine::Preferences::SetInt(adsWatchedKey, engine::Preferences::GetInt(adsWatchedKey) + 1);
}

int AdsBucket() {
    return GetPosition(engine::Preferences::GetInt(adsWatchedKey), adsThresholds);
}

int GetPosition(int value, std::span<const int> thresholds) {
    return static_cast<int>(std::ranges::upper_bound(thresholds, value) - thresholds.begin()) - 1;
}

} // namespace trovelle::SKANValueUpdater
