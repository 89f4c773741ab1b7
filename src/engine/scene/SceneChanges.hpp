#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/Ref.hpp"

namespace engine {

/// Counts the changes to the scene that can alter what is drawn, in which order, faded or clipped how: a
/// node's activity, place in the tree or transform, components coming, going or switching, and fields
/// written through a type's description. What is worked out from the scene may be kept while it stays.
///
/// Two counts are kept. Every change moves `Count`; a change to the structure, which drawables there are and
/// in which groups and canvases, also moves `StructureCount`. While only the second stands, what was worked
/// out from the structure stands too, and only what follows from places and looks needs working out again:
/// the changes of look that can alter it name what they changed, so that only that need be looked at.
class SceneChanges {
public:
    static uint64_t Count() { return count; }
    static uint64_t StructureCount() { return structureCount; }
    /// A change that may alter the structure: activity, the tree, components, canvases, sorting.
    static void Note() {
        ++count;
        ++structureCount;
    }
    /// A change of how something looks that alters nothing worked out from places and fields: a picture.
    static void NoteLook() { ++count; }
    /// A change of where something is or how it looks, and no more: the object whose fields were written or
    /// that was switched, or the node on and below which the world matrices changed. What such a write
    /// changes of the structure is noted by whatever it changes: activity and enabling count themselves, and
    /// a canvas counts its own fields.
    static void NoteLook(const Object& object) {
        ++count;
        if (changed.size() < changedLimit) {
            changed.emplace_back(&object);
        } else {
            overflowed = true;
        }
    }

    /// For the one that follows them: hands over the objects named by the changes of look since it last
    /// took or forgot them, in order, some perhaps gone since. False when more came than are kept, and what
    /// follows from places and looks must be worked out again everywhere.
    static bool TakeChanged(std::vector<Handle>& into) {
        into.clear();
        into.swap(changed);
        return !std::exchange(overflowed, false);
    }
    static void ForgetChanged() {
        changed.clear();
        overflowed = false;
    }

    /// Whether what is kept is also worked out afresh each time it is used, and a fault logged where the two
    /// differ: a change that went uncounted. For tests and play-throughs; it doubles the cost.
    static bool Checking() { return checking; }
    static void SetChecking(bool value) { checking = value; }

private:
    /// Beyond this many, following them one by one would cost more than working everything out again.
    static constexpr size_t changedLimit = 4096;

    static inline uint64_t count = 1;
    static inline uint64_t structureCount = 1;
    static inline std::vector<Handle> changed;
    static inline bool overflowed = false;
    static inline bool checking = false;
};

} // namespace engine
