#pragma once

#include "game/dressing/data/DressVisualData.hpp"
#include "game/dressing/data/DressZoneData.hpp"
#include "game/dressing/data/DressingSetData.hpp"

namespace trovelle {

/// One kind of character: its body zones, its preset looks and the collections of what it can wear.
class DressProfileData : public DressHolder {
public:
    const std::vector<Ref<DressZoneData>>& DressZones() const { return dressZones; }
    const std::vector<Ref<DressVisualData>>& DressVisualDatas() const { return dressVisualDatas; }
    const std::vector<Ref<DressingSetData>>& DressSetDatas() const { return dressSetsDatas; }

    DressList GetAllDressDatas() const override;
    DressList GetDressDatasByDressSetName(std::string_view name) const;
    /// By an id of a saved look, which may be a local or a full one.
    Ref<DressData> GetDressDataBySavedID(int id) const;
    /// The dresses that a saved look's ids name, in their order and each once; ids that name none are
    /// skipped.
    DressList GetDressDatasBySavedIDs(const std::vector<int>& ids) const;

    Ref<DressingSetData> GetSetByLocalID(int id) const;
    Ref<DressingSetData> GetSetByFullID(int id) const;
    Ref<DressingSetData> GetSetByDataName(std::string_view name) const;
    Ref<DressVisualData> GetVisualDataByLocalID(int id) const;
    Ref<DressVisualData> GetVisualDataByFullID(int id) const;
    Ref<DressVisualData> GetVisualDataByDataName(std::string_view name) const;
    Ref<DressZoneData> GetZoneByLocalID(int id) const;
    Ref<DressZoneData> GetZoneByFullID(int id) const;
    Ref<DressZoneData> GetZoneByDataName(std::string_view name) const;

    /// One target for each zone, with its parts on and below a node.
    std::vector<DressZoneTarget> MakeTargets(Node& root) const;

    void Validate(engine::Problems& problems) const override;

private:
    std::vector<Ref<DressZoneData>> dressZones;
    std::vector<Ref<DressVisualData>> dressVisualDatas;
    std::vector<Ref<DressingSetData>> dressSetsDatas;

    DESCRIBED(DressProfileData);
};

} // namespace trovelle
