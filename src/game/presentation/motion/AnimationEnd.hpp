#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Lets a clip say that it has ended, and switches some nodes on and others off when it does.
class AnimationEnd : public Component {
public:
    bool animationEnded = false;

    void AnimationHasEnded();

private:
    std::vector<Ref<Node>> turnOnOnEnd;
    std::vector<Ref<Node>> turnOffOnEnd;

    DESCRIBED(AnimationEnd);
};

} // namespace trovelle
