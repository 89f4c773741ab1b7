/*
 * Answers a tap on a closed compact by showing one of three dialogues in the HUD's info popup and
 * moving the camera to this node, and ignores the tap until every tutorial block is finished.
 */
#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "game/house/compacts/areas/TapInteractionBase.hpp"
#include "game/presentation/banners/PopUpInfoDialogueController.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

/// Tells whoever knocks at a closed compact that nobody is in.
class CloseCompactInteraction : public TapInteractionBase {
    void OnDoInteraction() override;

    DESCRIBED(CloseCompactInteraction);
};

namespace {

constexpr float focusSeconds = 0.5f;
// Each tap picks afresh, so the same entry can come up twice in a row.
const std::vector<std::string> randomDialogues{"EmptyHouse_Random01", "EmptyHouse_Random02",
                                               "EmptyHouse_Random03"};

} // namespace

DESCRIBE(CloseCompactInteraction, TapInteractionBase) {}

void CloseCompactInteraction::OnDoInteraction() {
    // Returning here skips the popup and the camera move together, so a tap cannot pull the view
    // away from a tutorial step.
    if (!MirelTutorialController::AllBlocksFinished()) {
        return;
    }
    const auto banner = MirelGameManager::MainHud()->PopUpInfoDialogue();
    banner->ShowPopup(engine::Random::Pick(randomDialogues));
    banner->HideContainer();
    MirelGameManager::CameraController()->Focus(GetNode().Position(), focusSeconds);
}

} // namespace trovelle
