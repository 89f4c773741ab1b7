#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Feeds the idol on its node, which cannot be dragged until it has eaten.
class IdolFeedController : public Component {
public:
    void FeedIdol();

private:
    Task<> Eating();

    std::string VFXFood;
    /// In seconds.
    int totalTime = 10;
    /// How many mouthfuls there are.
    int tickTime = 10;
    engine::Routine meal;

    DESCRIBED(IdolFeedController);
};

} // namespace trovelle
