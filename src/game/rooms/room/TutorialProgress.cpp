#include "game/rooms/room/TutorialProgress.hpp"

namespace trovelle::TutorialProgress {

// TODO(MirelTutorialController): answer these three from the controller, where the scene has one.

bool BuyFinished() {
    return true;
}

bool AllBlocksFinished() {
    return true;
}

int TutorialDecos() {
    return 0;
}

} // namespace trovelle::TutorialProgress
