#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// The names of the regions into which scenes are grouped.
class NRegionDatabase : public DataAsset {
public:
    /// Logs an error and is empty when the asset is missing.
    static Ref<NRegionDatabase> Instance();
    static bool Exist();

    const std::vector<std::string>& RegionNames() const { return regionNames; }

private:
    std::vector<std::string> regionNames;

    DESCRIBED(NRegionDatabase);
};

} // namespace trovelle
