#include "game/house/compacts/map/MapUIPopUp.hpp"

#include "engine/Describe.hpp"
#include "game/house/compacts/CompactData.hpp"
#include "game/house/compacts/map/CompactZoneButton.hpp"
#include "game/house/compacts/map/MapCompactModalUI.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

constexpr double curtainSeconds = 1.5;
constexpr float viewSeconds = 0.5f;

// No curtain falls and nothing loads for the zone that the player is in, so the view goes where a visit to it
// begins: "Visit" closing the map over wherever the player had panned, a locked house or the park, showed
// nothing of the place visited.
void ShowFromTheStart() {
    const auto camera = MirelGameManager::CameraController();
    const float zoom = camera->FirstZoom();
    camera->SmoothZoomTo(zoom, viewSeconds);
    // As the view after a talk is given back: each neighbour about shows whole or not at all.
    const Vec2 rests = PlayerView::FirstView();
    camera->Focus(
        PlayerView::ClearedAt(PlayerView::Arrival(), StandingRoom::FiguresAbout(), zoom).value_or(rests),
        viewSeconds);
}

} // namespace

DESCRIBE(MapUIPopUp, ModalWithClosePopup) {
    type.Field("modalCompact", &MapUIPopUp::modalCompact).Required();
    type.Method("DoTransitionToCompact", &MapUIPopUp::DoTransitionToCompact);
    type.Method("GoHome", &MapUIPopUp::GoHome);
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
        const auto game = MirelGameManager::Instance();
        if (zone == game->ZoneInt() && !game->IsChangingZone()) {
            ShowFromTheStart();
        }
        game->ChangeZone(zone);
        Spawn(CloseBehindCurtain());
    }
}

// The button pictures the house, so the journey ends there: back in the room where the avatar was left, such
// as Trovelle's cottage beside it, the player would have been taken to the place that has its own button.
void MapUIPopUp::GoHome() {
    const auto game = MirelGameManager::Instance();
    const bool away =
        !doingTrasition && !game->IsChangingZone() && game->ZoneInt() != MirelGameManager::homeZone;
    DoTransitionToCompact(MirelGameManager::homeZone);
    // Only a journey that has begun takes it along; a refused one would leave it for the next.
    *MirelGameManager::ToTheHouse = away && game->IsChangingZone();
}

Task<> MapUIPopUp::CloseBehindCurtain() {
    // No curtain falls for the zone that the player is in.
    co_await engine::Seconds(MirelGameManager::Instance()->IsChangingZone() ? curtainSeconds : 0);
    if (IsShown()) {
        OnCloseButton();
    }
}

} // namespace trovelle
