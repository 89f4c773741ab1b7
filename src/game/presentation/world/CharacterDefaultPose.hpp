#pragma once

#include "game/Common.hpp"

namespace engine {
class Animator;
} // namespace engine

namespace trovelle {

/// An aid to writing clips: it says by which path an animator reaches a bone.
class CharacterDefaultPose : public Component {
public:
    /// From the root when the animator is not above the target.
    std::string GetRelativePath(Ref<Node> target) const;

private:
    Ref<engine::Animator> animator;

    DESCRIBED(CharacterDefaultPose);
};

} // namespace trovelle
