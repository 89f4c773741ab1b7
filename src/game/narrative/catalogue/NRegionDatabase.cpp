/*
 * Loads the region names from one fixed asset path, which the existence check shares.
 */
#include "game/narrative/catalogue/NRegionDatabase.hpp"

#include "engine/Describe.hpp"

namespace trovelle {
namespace {

constexpr std::string_view assetPath = "RegionDatabase/RegionDatabase";

} // namespace

DESCRIBE(NRegionDatabase, DataAsset) {
    type.Field("regionNames", &NRegionDatabase::regionNames);
}

Ref<NRegionDatabase> NRegionDatabase::Instance() {
    // The check only adds the log entry; the load below runs either way and its result is what the
    // caller gets.
    if (!Exist()) {
        Log::Error("RegionDatabase doesn't exist in {}", assetPath);
    }
    return engine::Assets::Load<NRegionDatabase>(assetPath);
}

bool NRegionDatabase::Exist() {
    return engine::Assets::Exists(assetPath);
}

} // namespace trovelle
