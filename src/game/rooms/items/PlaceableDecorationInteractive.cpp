/*
 * Plays a piece's interaction as one restartable routine, begun by a tap or, for lights, by the
 * night phase. The routine squashes and stretches the view, swaps the look while it is deformed,
 * tries to seat the avatar and only at its end flips the opened state. Both triggers pass through
 * OnDoInteraction, so at most one routine runs for a piece.
 */
#include "game/rooms/items/PlaceableDecorationInteractive.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/spots/DecorationsActivityPlacer.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/records/RoomData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/DayNightCycleManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr Vec3 squashed{1.05f, 0.95f, 1};
constexpr Vec3 stretched{0.95f, 1.05f, 1};
constexpr float scaleSeconds = 0.1f;
constexpr double beatSeconds = 0.125;

} // namespace

DESCRIBE(PlaceableDecorationInteractive, Component) {
    type.Field("viewController", &PlaceableDecorationInteractive::viewController).Required();
    type.Field("isLighting", &PlaceableDecorationInteractive::isLighting);
    type.Field("visualRef", &PlaceableDecorationInteractive::visualRef);
    type.Field("replaceSprite", &PlaceableDecorationInteractive::replaceSprite);
    type.Field("activedOpened", &PlaceableDecorationInteractive::activedOpened);
    type.Field("disableOpened", &PlaceableDecorationInteractive::disableOpened);
    type.Field("activityPlacer", &PlaceableDecorationInteractive::activityPlacer);
}

void PlaceableDecorationInteractive::Awake() {
    // The original pictures are kept before the first swap, in the order of visualRef, since
    // ShowLook uses one index for both lists.
    for (const auto& renderer : visualRef) {
        originalSprite.push_back(renderer->GetPicture());
    }
}

void PlaceableDecorationInteractive::Start() {
    const auto cycle = MirelGameManager::DayNightCycleManager();
    if (!isLighting || !cycle) {
        return;
    }
    cycle->OnChangePhase.Add(this, &PlaceableDecorationInteractive::OnChangePhase);
    // The event tells only of later changes, so a light that starts when it is already night asks
    // for the phase here.
    if (cycle->CurrentPhase()) {
        OnChangePhase(*cycle->CurrentPhase());
    }
}

void PlaceableDecorationInteractive::OnChangePhase(const DayPhase& phase) {
    // Night only opens: a light that is already open is left alone, and no other phase closes it.
    if (phase.PhaseName == "Night" && !opened) {
        OnDoInteraction();
    }
}

void PlaceableDecorationInteractive::OnPointerClick(engine::PointerEvent& /*event*/) {
    if (!DecorationManager::Instance()->IsEditingModeOn()) {
        PlaySound("SFX_Pop2");
        OnDoInteraction();
    }
}

void PlaceableDecorationInteractive::OnDoInteraction() {
    // A run that is stopped has not yet flipped the opened state, so the new run heads for the
    // same look instead of undoing it.
    interaction.Stop();
    // It runs on while the room is shut, or the piece would be left squashed.
    interaction = Spawn(Interacting());
}

Task<> PlaceableDecorationInteractive::Interacting() {
    // A scale tween left over from a stopped run would pull against the new ones.
    engine::Tween::CancelAll(viewController);
    co_await engine::EndOfFrame();
    ScaleTo(squashed);
    // A beat of 0.125 s outlasts the 0.1 s tween, so the squash is complete before the stretch
    // begins. The look changes after two beats, at 0.25 s, and the state flips at about 0.35 s.
    co_await engine::Seconds(beatSeconds);
    ScaleTo(stretched);
    co_await engine::Seconds(beatSeconds);
    ShowLook(!opened);
    SeatAvatar();
    ScaleTo(Vec3(1));
    co_await engine::Seconds(scaleSeconds);
    opened = !opened;
}

void PlaceableDecorationInteractive::ScaleTo(Vec3 scale) const {
    engine::Tween::Scale(viewController, scale, scaleSeconds).Eased(engine::Ease::OutSine);
}

void PlaceableDecorationInteractive::ShowLook(bool open) const {
    // The shorter list sets the limit: with three renderers and two pictures, the third renderer
    // keeps its picture.
    for (size_t index = 0; index < std::min(visualRef.size(), replaceSprite.size()); ++index) {
        visualRef[index]->SetPicture(open ? replaceSprite[index] : originalSprite[index]);
    }
    for (const auto& node : activedOpened) {
        node->SetActive(open);
    }
    for (const auto& node : disableOpened) {
        node->SetActive(!open);
    }
}

void PlaceableDecorationInteractive::SeatAvatar() const {
    const auto characters = MirelGameManager::UserCharactersManager();
    const auto avatar = characters ? characters->PlayerAvatar() : nullptr;
    // The tutorial, the decoration screens and the player's finger each have their own plans for it.
    const bool isFree = avatar && avatar->IsActiveAndEnabled() && !avatar->IsGrabbed() &&
                        MirelTutorialController::AllBlocksFinished();
    // This is asked on closing as well as on opening; a piece without an activity spot stops here.
    if (!isFree || !activityPlacer || !activityPlacer->CanTakePlacer(playerOwnerId)) {
        return;
    }
    avatar->ReturnMainActivity(true);
    avatar->ClearRoomArea();
    const bool seated = avatar->TakeActivityPivot(activityPlacer, GetNode().Position());
    Log::Info("[Decoration] try to generate activity to player {}", seated);
    // The avatar has already been called back from its activity and its room area cleared, so a
    // refused seat must not leave it at that.
    if (!seated) {
        avatar->PlaceWhenReady();
    }
}

} // namespace trovelle
