#include "game/house/compacts/map/MapUIPopUp.hpp"

#include "engine/Describe.hpp"
#include "game/house/compacts/CompactData.hpp"
#include "game/house/compacts/map/CompactZoneButton.hpp"
#include "game/house/compacts/map/MapCompactModalUI.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

constexpr double curtainSeconds = 1.5;

} // namespace

DESCRIBE(MapUIPopUp, ModalWithClosePopup) {
    type.Field("modalCompact", &MapUIPopUp::modalCompact).Required();
    type.Method("DoTransitionToCompact", &MapUIPopUp::DoTransitionToCompact);
}

void MapUIPopUp::Start() {
    ModalWithClosePopup::Start();
    for (const auto button : GetComponentsInChildren<CompactZoneButton>()) {
        button->Init(this);
        button->SetCurrentZone(MirelGameManager::Instance()->ZoneInt());
    }
}

void MapUIPopUp::OpenModalCompact(Ref<CompactData> compact, Callback<> onClose) {
    modalCompact->OpenModalInfo(compact, this, std::move(onClose));
}

void MapUIPopUp::OnBackKey() {
    if (modalCompact->GetNode().ActiveSelf()) {
        modalCompact->CloseModal();
    } else {
        ModalWithClosePopup::OnBackKey();
    }
}

void MapUIPopUp::DoTransitionToCompact(int zone) {
    if (!std::exchange(doingTrasition, true)) {
        MirelGameManager::Instance()->ChangeZone(zone);
        Spawn(CloseBehindCurtain());
    }
}

Task<> MapUIPopUp::CloseBehindCurtain() {
    // No curtain falls for the zone that the player is in.
    co_await engine::Seconds(MirelGameManager::Instance()->IsChangingZone() ? curtainSeconds : 0);
    if (IsShown()) {
        OnCloseButton();
    }
}

} // namespace trovelle
