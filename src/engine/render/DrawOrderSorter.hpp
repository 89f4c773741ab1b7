#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawOrder.hpp"
#include "engine/scene/SceneChanges.hpp"

namespace engine {

namespace sorting {

constexpr int noGroup = -1;
constexpr int noRecord = -1;
constexpr int worldGroup = 0;
constexpr int overlayGroup = 1;

/// What a type of component means to drawing.
struct Roles {
    bool drawable = false;
    bool group = false;
    bool canvas = false;
    bool mask = false;
    bool modifier = false;
};

Roles RolesOf(const Component& component);

/// An item or a group, within the group that holds it.
struct Member {
    /// Whose key it is: the drawable, or the group's sorting group or canvas.
    const Sortable* owner = nullptr;
    uint64_t key = 0;
    int index = 0;
    /// The place in the tree among the group's members, which settles ties.
    int treeOrder = 0;
    bool isGroup = false;
    bool keepsTreeOrder = false;
    /// A drawable that is switched off keeps its place, unshown, so that switching it on again needs no walk.
    bool isHidden = false;

    /// Unique within a group, so that a plain sort keeps the tree's order among equals, as a stable one
    /// would at twice the cost.
    bool operator<(const Member& other) const {
        return key != other.key ? key < other.key : treeOrder < other.treeOrder;
    }
};

/// Members that are sorted among themselves: the world, the overlay, a sorting group or a canvas.
struct Group {
    int parent = noGroup;
    bool isCanvas = false;
    /// The sorting group or canvas that opened it; none for the world's and the overlay's.
    const Sortable* owner = nullptr;
    std::vector<Member> members;
    std::vector<SpriteMask*> masks;
};

/// Whether sorting would leave its members as they are.
bool IsInOrder(const Group& group);

/// What a node does to the state of all below it: the canvas it opens and the modifiers it applies, over the
/// state of the nearest record above, which comes before it. Kept so that the states can be worked out again
/// without a walk.
struct StateRecord {
    int parent = noRecord;
    /// The node's modifiers, in the sorter's list of them.
    int firstModifier = 0;
    int modifierCount = 0;
    /// Opening a canvas starts the state afresh, in this space.
    std::optional<DrawSpace> canvasSpace;
    DrawState state;
};

/// A drawable or mask of the node at hand.
struct Content {
    Component* component = nullptr;
    bool isMask = false;
    bool isHidden = false;
};

/// A component that fades or clips, as both, and the record that holds it.
struct Modifier {
    const Component* component = nullptr;
    DrawModifier* modifier = nullptr;
    int record = noRecord;
};

/// What the walk carries down the tree.
struct Scope {
    DrawState state;
    int record = noRecord;
    int group = worldGroup;
    /// The group that holds the outermost canvas.
    int canvasHolder = noGroup;
};

} // namespace sorting

/// Walks the tree into nested groups, then flattens those. It keeps its memory from frame to frame, and
/// follows a change of places and looks by working out again only what the changed objects reach.
class DrawOrder::Sorter {
public:
    /// Nothing has changed since the last sort.
    bool IsCurrent() const { return sortedAt == SceneChanges::Count(); }
    /// Nothing but places and looks has changed since the last sort.
    bool HasSameStructure() const { return structuredAt == SceneChanges::StructureCount(); }

    void Sort();
    /// Follows a change of places and looks: the clips and fades that the changed modifiers work out from
    /// their nodes, and the keys, which hold a depth, and the switching of the changed drawables. Only where
    /// a key has changed, or a drawable was switched, is the order flattened again.
    void Restate();
    void AppendRanks(const Node& node, bool belowToo, std::vector<int>& ranks) const;
    /// Sorts afresh, and logs a fault when that gives another order than the one that stood.
    void Recheck();

    std::vector<sorting::Group> groups;
    std::vector<DrawItem> sorted;

private:
    void Walk(const Node& node, sorting::Scope scope);
    bool Enter(const Node& node, sorting::Scope& scope);
    void ApplyModifiers(int first, int count, DrawState& state) const;
    bool EnterCanvas(const SortedCanvas& canvas, sorting::Scope& scope);
    void AddContent(const sorting::Content& content, const sorting::Scope& scope);
    int OpenGroup(const Sortable& owner, int holder, bool isCanvas);
    int AddGroup(int parent, bool isCanvas, const Sortable* owner);
    void Flatten(int group);

    // Following changes. The marks are set where an input has changed, and cleared once followed.
    void MarkChanged();
    void MarkBelow(const Node& node);
    void MarkNode(const Node& node);
    void MarkAll();
    /// True when any record's state has changed.
    bool RestateMarked();
    /// True when the order is no longer as it was flattened: a drawable was switched, or a key that changed
    /// leaves a group out of order.
    bool RekeyMarked();

    int groupCount = 0;
    uint64_t sortedAt = 0;
    uint64_t structuredAt = 0;
    std::vector<DrawItem> found;
    /// The record of each found item's state, or noRecord for the plain state.
    std::vector<int> foundRecords;
    std::vector<sorting::StateRecord> records;
    std::vector<sorting::Modifier> modifiers;
    /// The place in found of each sorted item.
    std::vector<int> sortedFrom;
    /// The drawables and masks of the node at hand.
    std::vector<sorting::Content> contents;
    /// Marks for found items, groups (for their owners' keys) and records; a record's mark becomes whether
    /// its state changed as it is worked out again.
    std::vector<char> foundMarks;
    std::vector<char> groupMarks;
    std::vector<char> recordMarks;
    /// The changes taken from SceneChanges, kept to keep their memory.
    std::vector<Handle> changed;
};

} // namespace engine
