/*
 * Builds a node's path by walking up its parents, and logs it as well as returning it.
 */
#include "game/presentation/world/CharacterDefaultPose.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"

namespace trovelle {

DESCRIBE(CharacterDefaultPose, Component) {
    type.Field("animator", &CharacterDefaultPose::animator).Required();
    type.Method("GetRelativePath", &CharacterDefaultPose::GetRelativePath);
}

std::string CharacterDefaultPose::GetRelativePath(Ref<Node> target) const {
    std::string path = target->Name();
    // The animator's own node is left out: for Hand under Arm under that node, the path is
    // Arm/Hand.
    for (auto above = target->Parent(); above && above != &animator->GetNode(); above = above->Parent()) {
        path = above->Name() + "/" + path;
    }
    Log::Info("PATH IS {}", path);
    return path;
}

} // namespace trovelle
