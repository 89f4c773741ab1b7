#pragma once

#include "game/dressing/data/DressData.hpp"

namespace trovelle {

/// A preset look: dresses that are worn together, in the order in which they are put on.
class DressVisualData : public DressHolder {
public:
    Ref<DressProfileData> ParentProfile() const { return parentProfile; }
    const DressList& DressDatas() const { return dressDatas; }
    DressList GetAllDressDatas() const override { return dressDatas; }

private:
    Ref<DressProfileData> parentProfile;
    DressList dressDatas;

    DESCRIBED(DressVisualData);
};

} // namespace trovelle
