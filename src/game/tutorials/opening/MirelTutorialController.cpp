#include "game/tutorials/opening/MirelTutorialController.hpp"

#include "engine/Describe.hpp"
#include "game/tutorials/steps/TutorialManager.hpp"

namespace trovelle {

DESCRIBE(MirelTutorialController, Component) {}

bool MirelTutorialController::AllBlocksFinished() {
    return TutorialManager::Finished(TutorialKeys::End);
}

bool MirelTutorialController::TrainFinished() {
    return TutorialManager::Finished(TutorialKeys::Train);
}

bool MirelTutorialController::TaskFinished() {
    return TutorialManager::Finished(TutorialKeys::Task);
}

bool MirelTutorialController::BuyFinished() {
    return TutorialManager::Finished(TutorialKeys::Buy);
}

bool MirelTutorialController::RestorationFinished() {
    return TutorialManager::Finished(TutorialKeys::RestorationTutorial);
}

void MirelTutorialController::Awake() {
    // TODO(MirelTutorialBlock): run the chain of steps; until they exist, a new player counts as having
    // finished.
    for (TutorialBlock& block : TutorialManager::Blocks()) {
        TutorialManager::SetState(block.Key(), TutorialBlockStateType::Finished, true);
    }
}

} // namespace trovelle
