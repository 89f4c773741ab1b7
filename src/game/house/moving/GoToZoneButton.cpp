/*
 * Writes the raw fields of one neighbourhood into two texts when it starts, and asks the
 * neighbourhood manager to move there on demand.
 */
#include "engine/Describe.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/house/moving/NeighborhoodsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// A plain button that lists a neighbourhood's raw facts and moves there, bought or not.
class GoToZoneButton : public Component {
    void Start() override;
    // The manager drops the request while another move is running, or when the AcademyID is no
    // zone.
    void ChangeZoneScene() { MirelGameManager::NeighborhoodManager()->ChangeZone(zoneData, showUnlockBFD); }

    Ref<NeighborhoodData> zoneData;
    Ref<engine::Text> zoneDescription;
    Ref<engine::Text> zoneTitle;
    bool showUnlockBFD = false;

    DESCRIBED(GoToZoneButton);
};

DESCRIBE(GoToZoneButton, Component) {
    type.Field("zoneData", &GoToZoneButton::zoneData).Required();
    type.Field("zoneDescription", &GoToZoneButton::zoneDescription).Required();
    type.Field("zoneTitle", &GoToZoneButton::zoneTitle).Required();
    type.Field("showUnlockBFD", &GoToZoneButton::showUnlockBFD);
    type.Method("ChangeZoneScene", &GoToZoneButton::ChangeZoneScene);
}

void GoToZoneButton::Start() {
    zoneTitle->SetText(fmt::format(" {} ", zoneData->TitleKey));
    // This reads the `unlocked` field and not IsUnlocked(), so a neighbourhood opened by its
    // inventory item still shows False. The text is written once and does not follow later
    // changes.
    zoneDescription->SetText(fmt::format(" Rooms = {} \n Cost = {} \n Unlocked? = {}",
                                         zoneData->myRooms.size(), engine::EnumName(zoneData->type),
                                         zoneData->unlocked ? "True" : "False"));
}

} // namespace trovelle
