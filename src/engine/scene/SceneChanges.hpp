#pragma once

#include <cstdint>
#include <map>
#include <source_location>
#include <string>

namespace engine {

/// Counts the changes to the scene that can alter what is drawn, in which order, faded or clipped how: a
/// node's activity, place in the tree or transform, components coming, going or switching, and fields
/// written through a type's description. What is worked out from the scene may be kept while it stays.
///
/// Two counts are kept. Every change moves `Count`; a change to the structure, which drawables there are and
/// in which groups and canvases, also moves `StructureCount`. While only the second stands, what was worked
/// out from the structure stands too, and only what follows from places and looks needs working out again.
class SceneChanges {
public:
    static uint64_t Count() { return count; }
    static uint64_t StructureCount() { return structureCount; }
    /// A change that may alter the structure: activity, the tree, components, canvases, sorting.
    static inline std::map<std::string, long>* tally = nullptr;
    static void Note(std::source_location where = std::source_location::current()) {
        if (tally) {
            (*tally)[std::string(where.file_name()) + ":" + std::to_string(where.line())]++;
        }
        ++count;
        ++structureCount;
    }
    /// A change of where something is or how it looks, and no more: a transform, a picture, a field written
    /// through a description. What such a write changes of the structure is noted by whatever it changes:
    /// activity and enabling count themselves, and a canvas counts its own fields.
    static void NoteLook() { ++count; }

    /// Whether what is kept is also worked out afresh each time it is used, and a fault logged where the two
    /// differ: a change that went uncounted. For tests and play-throughs; it doubles the cost.
    static bool Checking() { return checking; }
    static void SetChecking(bool value) { checking = value; }

private:
    static inline uint64_t count = 1;
    static inline uint64_t structureCount = 1;
    static inline bool checking = false;
};

} // namespace engine
