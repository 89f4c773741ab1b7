/*
 * Waits for a tap on the place of a hunt's find, reports it through the callback given to
 * SetupHuntClue, and then plays the effects, moves the camera in and removes itself. Taps are
 * ignored until it is armed, while tutorial blocks are unfinished and during a conversation.
 */
#include "game/tasks/hiding/ScavengerHuntSpot.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr float closeUpZoom = 3;
constexpr float closeUpSeconds = 0.5f;

} // namespace

DESCRIBE(ScavengerHuntSpot, Component) {}

void ScavengerHuntSpot::Start() {
    DecorationManager::Instance()->SwitchEditMode.Add(this, &ScavengerHuntSpot::SwitchEditMode);
}

void ScavengerHuntSpot::SwitchEditMode(bool editing) {
    // Switched off while the room is edited, so that the spot does not catch the pointer then.
    GetComponent<engine::Collider>()->SetEnabled(!editing);
}

void ScavengerHuntSpot::OnPointerClick(engine::PointerEvent& /*event*/) {
    if (!onFind || !MirelTutorialController::AllBlocksFinished() ||
        *NeighborInteractionController::isInteraction) {
        return;
    }
    // The field is emptied before the callback runs, so a further tap fails the test above and the
    // find is reported once.
    std::exchange(onFind, {})();
    PlaySound("SFX_Pop2");
    MirelGameManager::ParticlesManager()->PlayParticleNotPlaying("VFX_MagicPoof", GetNode().Position());
    MirelGameManager::CameraController()->Focus(GetNode().Position(), closeUpSeconds);
    MirelGameManager::CameraController()->SmoothZoomTo(closeUpZoom, closeUpSeconds);
    GetNode().Destroy();
}

} // namespace trovelle
