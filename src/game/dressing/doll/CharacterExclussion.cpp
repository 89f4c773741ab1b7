/*
 * Keeps a list of the masks that exclude a body part, and shows its targets while that list is
 * empty and its replacements otherwise.
 */
#include "game/dressing/doll/CharacterExclussion.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(CharacterExclussion) {
    type.Field("name", &CharacterExclussion::name);
    type.Field("targets", &CharacterExclussion::targets);
    type.Field("replaces", &CharacterExclussion::replaces);
}

void CharacterExclussion::ExecuteExclussion(int targetMask, bool excluded) {
    const bool wasListed = std::erase(dressExclussions, targetMask) > 0;
    if (excluded) {
        dressExclussions.push_back(targetMask);
    } else if (!wasListed) {
        // A mask that was not listed itself clears those it shares a bit with: 2 removes a listed
        // 6, as 6 & 2 is 2.
        std::erase_if(dressExclussions, [targetMask](int mask) { return (mask & targetMask) != 0; });
    }
    for (const Ref<Node> target : targets) {
        target->SetActive(dressExclussions.empty());
    }
    for (const Ref<Node> replacement : replaces) {
        replacement->SetActive(!dressExclussions.empty());
    }
}

} // namespace trovelle
