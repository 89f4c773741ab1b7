#pragma once

#include "engine/base/Described.hpp"

namespace engine {

class Animator;

/// Code that content attaches to a state of a controller. Each animator has a copy of its own.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/) {}
    /// The state led on to its next one, or was interrupted. Deactivating the node does not count.
    virtual void OnStateExit(Animator& /*animator*/) {}

    DESCRIBED(StateBehaviour);
};

} // namespace engine
