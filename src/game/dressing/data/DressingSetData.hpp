#pragma once

#include "game/dressing/data/DressData.hpp"

namespace trovelle {

/// A collection of dresses with its inventory. Not to be confused with a set dress, which is one outfit.
class DressingSetData : public DressHolder {
public:
    Ref<DressProfileData> ParentProfileData() const { return parentProfileData; }
    const DressList& DressDatas() const { return dressDatas; }
    DressList GetAllDressDatas() const override { return dressDatas; }
    // TODO(InventoryData): the inventory and the unlock rules

private:
    DressList dressDatas;
    Ref<DressProfileData> parentProfileData;

    DESCRIBED(DressingSetData);
};

} // namespace trovelle
