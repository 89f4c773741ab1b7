#pragma once

#include <map>
#include <optional>

#include "game/Common.hpp"

namespace trovelle {

/// The keys and addresses of outside services, by collection. They are a setting:
/// content/VarCheckerData.jsonc.
class VarCheckerData : public DataAsset {
public:
    static Ref<VarCheckerData> Instance();
    /// None when the collection or the key is absent.
    std::optional<std::string> GetStativVar(const std::string& collection, const std::string& key) const;

private:
    std::map<std::string, std::map<std::string, std::string>> collections;

    DESCRIBED(VarCheckerData);
};

} // namespace trovelle
