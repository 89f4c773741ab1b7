#pragma once

#include <cstdint>

namespace engine {

/// Counts the changes to the scene that can alter what is drawn, in which order, faded or clipped how: a
/// node's activity, place in the tree or transform, components coming, going or switching, and fields
/// written through a type's description. What is worked out from the scene may be kept while it stays.
class SceneChanges {
public:
    static uint64_t Count() { return count; }
    static void Note() { ++count; }

    /// Whether what is kept is also worked out afresh each time it is used, and a fault logged where the two
    /// differ: a change that went uncounted. For tests and play-throughs; it doubles the cost.
    static bool Checking() { return checking; }
    static void SetChecking(bool value) { checking = value; }

private:
    static inline uint64_t count = 1;
    static inline bool checking = false;
};

} // namespace engine
