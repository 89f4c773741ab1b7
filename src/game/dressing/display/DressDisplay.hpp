#pragma once

#include "game/dressing/rules/DressZoneTarget.hpp"

namespace trovelle {

class DressData;
class DressProfileData;

/// Shows one dress by itself, as in a cell of the wardrobe or the store.
class DressDisplay : public Component {
public:
    void SetProfile(Ref<DressProfileData> profile);
    /// Applies the dress's rules and shows only the groups that they touch.
    virtual void ApplyDressing(Ref<DressData> dress);

protected:
    std::vector<DressZoneTarget>& Targets();
    void HideGroups();

    Ref<DressProfileData> myProfile;
    Ref<DressData> testDress;

private:
    void ShowGroupOf(const DressZoneTarget& target);

    std::vector<Ref<Node>> myDressingDisplays;
    std::vector<DressZoneTarget> dressTarget;

    DESCRIBED(DressDisplay);
};

} // namespace trovelle
