#pragma once

#include "game/tutorials/blocks/TutorialManager.hpp"

namespace support {

/// Makes the save that of a player who has been through the opening tutorial.
inline void FinishTutorial() {
    using namespace trovelle;
    for (TutorialBlock& block : TutorialManager::Blocks()) {
        TutorialManager::SetState(block.Key(), TutorialBlockStateType::Finished, true);
    }
}

} // namespace support
