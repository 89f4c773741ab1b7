/*
 * Fills in one compact's button on the map and answers taps on it. Init looks the compact up by
 * its ID and must run first, since the later steps read what it found; SetCurrentZone then marks
 * whether the player is there. A tap goes one of two ways: a compact ready to unlock gets a popup
 * whose closing unlocks it and starts the journey, while the others get their card through the map
 * popup. The flag isOpening spans both ways, so that a second tap cannot start another.
 */
#include "game/house/compacts/map/CompactZoneButton.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/house/compacts/map/MapUIPopUp.hpp"
#include "game/house/compacts/map/UnlockCompactBFD_Map.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"

namespace trovelle {

namespace {

constexpr double cardDelaySeconds = 0.15;

} // namespace

DESCRIBE(CompactZoneButton, Component) {
    type.Field("CompactZoneID", &CompactZoneButton::compactZoneID).Required();
    type.Field("Locked", &CompactZoneButton::locked).Required();
    type.Field("Unlocked", &CompactZoneButton::unlocked).Required();
    type.Field("ReadyUnlocked", &CompactZoneButton::readyUnlocked).Required();
    type.Field("CompactClose", &CompactZoneButton::compactClose).Required();
    type.Field("CompactOpen", &CompactZoneButton::compactOpen).Required();
    type.Field("notifyIcon", &CompactZoneButton::notifyIcon).Required();
    type.Field("TextLevel", &CompactZoneButton::textLevel).Required();
    type.Field("houses", &CompactZoneButton::houses);
    type.Field("characterIcon", &CompactZoneButton::characterIcon).Required();
    type.Method("OnPointerClick", &CompactZoneButton::OnPointerClick);
}

void CompactZoneButton::Init(Ref<MapUIPopUp> screen) {
    mapPopup = screen;
    compactData = MirelGameManager::CompactZonesManager()->GetCompactDataByID(compactZoneID);
    // An ID that finds no compact hides the button, and compactData stays null, which
    // SetCurrentZone allows for but the tap does not.
    if (!compactData) {
        SetActive(false);
        return;
    }
    for (const auto house : houses) {
        house->SetPicture(compactData->CompactIcon());
    }
    characterIcon->SetPicture(compactData->CharacterIcon());
    textLevel->SetText(Localization::GetFormat("UI_MapLevel", compactData->LevelRequired()));

    const bool isReady = compactData->IsReadyUnlock();
    locked->SetActive(!compactData->IsUnlocked() && !isReady);
    readyUnlocked->SetActive(isReady);
    unlocked->SetActive(compactData->IsUnlocked());
    const auto task =
        MirelGameManager::NeighborTaskManager()->GetTrackerTaskFromNeighbor(compactData->NeighborID());
    // A compact that is ready shows the icon whatever its neighbour's task. An unlocked one needs
    // a tracked task that is active, and there may be no record at all.
    notifyIcon->SetActive(isReady || (compactData->IsUnlocked() && task && task->IsActiveTask()));
}

void CompactZoneButton::SetCurrentZone(int zone) {
    currentZoneID = zone;
    const bool isHere = compactData && compactData->ActivitySceneID() == zone;
    compactOpen->SetActive(isHere);
    compactClose->SetActive(!isHere);
}

void CompactZoneButton::OnPointerClick() {
    if (std::exchange(isOpening, true)) {
        return;
    }
    if (compactData->IsReadyUnlock()) {
        OpenUnlockPopup();
    } else {
        Spawn(OpenCard());
    }
}

Task<> CompactZoneButton::OpenCard() {
    compactOpen->SetActive(true);
    co_await engine::Seconds(cardDelaySeconds);
    // The open look was put on by hand for the tap, so closing the card works it out again. With
    // the player in zone 3 and the compact in zone 5, the button goes back to its closed look.
    mapPopup->OpenModalCompact(compactData, {this, [this] { SetCurrentZone(currentZoneID); }});
    isOpening = false;
}

void CompactZoneButton::OpenUnlockPopup() {
    const auto popup = MirelGameManager::MainHud()
                           ->CallModalPopupWithName("UnlockCompactPopup", false)
                           .As<UnlockCompactBFD_Map>();
    popup->SetCompactData(*compactData);
    // Unlocking waits for the popup to close and comes before the journey. Until then isOpening
    // stays true, so the button ignores taps.
    popup->onClosePopupAction.Add(this, [this] {
        compactData->UnlockCompact();
        mapPopup->DoTransitionToCompact(compactData->ActivitySceneID());
        isOpening = false;
    });
    const auto owned = MirelGameManager::CompactZonesManager()->OwnedCompacts();
    QoAnalytics::Send("Compact_Unlocked", {{"Compact_Name", compactData->CompactName()},
                                           {"NeighborID", compactData->NeighborID()},
                                           {"Compacts_Owned", static_cast<int>(owned.size())}});
}

} // namespace trovelle
