/*
 * Draws a dress by hiding every listed group, running the dress's rules over the zones and showing
 * again the groups whose zones were touched. The zones come from the profile when first asked for
 * and are kept until SetProfile clears them. A profile must therefore be set before anything is
 * drawn.
 */
#include "game/dressing/display/DressDisplay.hpp"

#include "engine/Describe.hpp"
#include "game/dressing/data/DressProfileData.hpp"

namespace trovelle {

DESCRIBE(DressDisplay, Component) {
    type.Field("myDressingDisplays", &DressDisplay::myDressingDisplays);
    type.Field("myProfile", &DressDisplay::myProfile).Required();
    type.Field("testDress", &DressDisplay::testDress);
    type.Method("ApplyDressing", &DressDisplay::ApplyDressing);
}

void DressDisplay::SetProfile(Ref<DressProfileData> profile) {
    myProfile = profile;
    dressTarget.clear();
}

std::vector<DressZoneTarget>& DressDisplay::Targets() {
    if (dressTarget.empty()) {
        dressTarget = myProfile->MakeTargets(GetNode());
    }
    return dressTarget;
}

void DressDisplay::ApplyDressing(Ref<DressData> dress) {
    HideGroups();
    dress->ForEachRule(Targets(), [this](const DressRule& rule, const DressZoneTarget& target) {
        rule.LoadRule(target);
        ShowGroupOf(target);
    });
}

void DressDisplay::HideGroups() {
    for (const Ref<Node> group : myDressingDisplays) {
        group->SetActive(false);
    }
}

void DressDisplay::ShowGroupOf(const DressZoneTarget& target) {
    for (const Ref<Node> group : myDressingDisplays) {
        // A zone is placed by its first part alone, and a zone without parts shows no group.
        if (!target.gameObjects.empty() && target.gameObjects.front()->IsWithin(*group)) {
            group->SetActive(true);
            return;
        }
    }
}

} // namespace trovelle
