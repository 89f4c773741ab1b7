/*
 * Loads the asset that holds the service settings and looks values up in two steps, collection
 * first and then key.
 */
#include "game/marketing/servicekeys/VarCheckerData.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(VarCheckerData, DataAsset) {
    type.Field("collections", &VarCheckerData::collections);
}

Ref<VarCheckerData> VarCheckerData::Instance() {
    return engine::Assets::Require<VarCheckerData>("VarCheckerData");
}

std::optional<std::string> VarCheckerData::GetStativVar(const std::string& collection,
                                                        const std::string& key) const {
    const auto keys = collections.find(collection);
    // The key is checked first because at() would throw on an absent one.
    if (keys == collections.end() || !keys->second.contains(key)) {
        return std::nullopt;
    }
    return keys->second.at(key);
}

} // namespace trovelle
