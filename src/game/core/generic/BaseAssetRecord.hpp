#pragma once

#include "engine/base/OrderedMap.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// A data asset that keeps templates under text keys. Each is an Asset component, with an Extension beside
/// it.
template <class Asset, class Extension>
class BaseAssetRecord : public DataAsset {
public:
    /// Fills the registry anew.
    virtual void Refresh() = 0;
    virtual bool RecordIsEmpty() { return assetRegistry.empty(); }

    bool ContainsKey(const std::string& key) const { return assetRegistry.contains(key); }
    virtual Ref<Asset> GetAssetByKey(const std::string& key) {
        return ContainsKey(key) ? assetRegistry.at(key) : Ref<Asset>();
    }
    Ref<Asset> GetAsset(const std::string& key) { return GetAssetByKey(key); }

    std::vector<std::string> GetCharacterNames() const {
        std::vector<std::string> keys;
        for (const auto& [key, asset] : assetRegistry) {
            keys.push_back(key);
        }
        return keys;
    }

    /// Assets without an extension are left out.
    virtual std::vector<Ref<Extension>> GetAssets() {
        std::vector<Ref<Extension>> extensions;
        for (const auto& [key, asset] : assetRegistry) {
            if (const auto extension = asset->template GetComponent<Extension>()) {
                extensions.push_back(extension);
            }
        }
        return extensions;
    }

    /// The asset goes last, also when it replaces another.
    void AddToRecord(const std::string& key, Ref<Asset> asset) {
        Remove(key);
        assetRegistry.emplace(key, asset);
    }
    void Remove(const std::string& key) { assetRegistry.erase(key); }

protected:
    engine::OrderedMap<std::string, Ref<Asset>> assetRegistry;
};

} // namespace trovelle
