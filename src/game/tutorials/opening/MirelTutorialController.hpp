#pragma once

#include "game/Common.hpp"

namespace trovelle {

class MirelGiftActivity;

/// Runs the opening tutorial, and tells the rest of the game how far it has come.
class MirelTutorialController : public Component {
public:
    /// Raised by the last step.
    static inline Global<Event<>> OnFinishTutorial;

    static bool AllBlocksFinished();
    static bool TrainFinished();
    static bool TaskFinished();
    static bool BuyFinished();
    static bool RestorationFinished();

    /// Raised when the chain passes its last step.
    Event<> onFinishTutorial;
    /// Which of a room's tutorial maps is in use until the Buy step is finished.
    int tutorialDecos = 0;
    /// Registers itself while the tutorial is unfinished.
    Ref<trovelle::MirelGiftActivity> MirelGiftActivity;

private:
    // Other managers ask about the tutorial as they wake.
    int WakeOrder() const override { return -500; }
    void Awake() override;

    DESCRIBED(MirelTutorialController);
};

} // namespace trovelle
