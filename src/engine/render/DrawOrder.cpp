/*
 * Keeps a list of what is drawn, in order, and updates it with as little work as a change allows.
 * A changed structure takes a full sort; changed values are only restated; otherwise the kept list
 * is returned. Restating marks the entries that the changed objects touch, works out states from
 * parent to child, then the sort keys, and flattens the groups again only when the order or what
 * is hidden has changed. Slots and ranks lead from components back into the sorter's arrays, and
 * are checked against the entry they name before use.
 */
#include "engine/render/DrawOrder.hpp"

#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/DrawOrderSorter.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/SpriteMask.hpp"

namespace engine {
namespace {

// How many Hold objects are alive. Being a count, it lets holds nest, and the order is free again
// when the last one goes.
int holds = 0;

// RestateMarked passes a change on only when this tells the states apart, so a field not compared
// here would not reach child records or items.
bool Same(const DrawState& a, const DrawState& b) {
    return a.alpha == b.alpha && a.clip == b.clip && a.shape == b.shape && a.space == b.space &&
           a.onCanvas == b.onCanvas;
}

bool SameItem(const DrawItem& a, const DrawItem& b) {
    return a.drawable == b.drawable && Same(a.state, b.state) && a.group == b.group;
}

bool SameGroup(const sorting::Group& a, const sorting::Group& b) {
    return a.parent == b.parent && a.isCanvas == b.isCanvas && a.masks == b.masks;
}

} // namespace

using namespace sorting;

void DrawOrder::Sorter::Restate() {
    // Taken before, so that a change made while restating leads to another restate.
    sortedAt = SceneChanges::Count();
    MarkChanged();
    const bool statesChanged = RestateMarked();
    if (statesChanged) {
        // By now a record's mark means that its state came out different, so items under the other
        // records keep theirs.
        for (size_t index = 0; index < found.size(); ++index) {
            const int record = foundRecords[index];
            if (record != noRecord && recordMarks[record]) {
                found[index].state = records[record].state;
            }
        }
    }
    const bool orderChanged = RekeyMarked();
    std::ranges::fill(foundMarks, false);
    std::ranges::fill(groupMarks, false);
    std::ranges::fill(recordMarks, false);
    if (orderChanged) {
        sorted.clear();
        sortedFrom.clear();
        Flatten(worldGroup);
        Flatten(overlayGroup);
    } else if (statesChanged) {
        // The order stands, so each item takes its new state in place; sortedFrom gives its index
        // in found.
        for (size_t index = 0; index < sorted.size(); ++index) {
            sorted[index].state = found[sortedFrom[index]].state;
        }
    }
}

void DrawOrder::Sorter::MarkChanged() {
    if (!SceneChanges::TakeChanged(changed)) {
        MarkAll();
        return;
    }
    const Object* last = nullptr;
    for (const Handle handle : changed) {
        // An object that is gone gives null and is skipped. Only neighbouring repeats are dropped:
        // A, A, B, A marks A twice, which does no harm.
        const Object* object = handle.GetObject();
        // A node's fields and its matrix are often noted one after the other.
        if (object == nullptr || object == std::exchange(last, object)) {
            continue;
        }
        if (const auto* node = dynamic_cast<const Node*>(object)) {
            MarkBelow(*node);
        } else if (const auto* component = dynamic_cast<const Component*>(object)) {
            // What a modifier works out may read the other components of its node, such as its rectangle.
            MarkNode(component->GetNode());
        }
    }
}

// A matrix that changes changes all those below it.
void DrawOrder::Sorter::MarkBelow(const Node& node) {
    MarkNode(node);
    for (const auto& child : node.OwnedChildren()) {
        if (child->ActiveSelf()) {
            MarkBelow(*child);
        }
    }
}

// A slot left from an earlier sort, or from none, names another entry, or lies beyond them.
void DrawOrder::Sorter::MarkNode(const Node& node) {
    for (const auto& component : node.OwnedComponents()) {
        const Roles roles = RolesOf(*component);
        if (roles.modifier) {
            // As an unsigned number a negative slot is huge, so one comparison covers both ends of
            // the range.
            const auto slot = static_cast<size_t>(dynamic_cast<const DrawModifier&>(*component).drawSlot);
            if (slot < modifiers.size() && modifiers[slot].component == component.get()) {
                recordMarks[modifiers[slot].record] = true;
            }
        }
        if (roles.drawable) {
            const auto slot = static_cast<size_t>(static_cast<const Sortable&>(*component).drawSlot);
            if (slot < found.size() && found[slot].drawable == component.get()) {
                foundMarks[slot] = true;
            }
        } else if (roles.group || roles.canvas) {
            const auto slot = static_cast<size_t>(static_cast<const Sortable&>(*component).drawSlot);
            if (slot < static_cast<size_t>(groupCount) && groups[slot].owner == component.get()) {
                groupMarks[slot] = true;
            }
        }
    }
}

void DrawOrder::Sorter::MarkAll() {
    std::ranges::fill(foundMarks, true);
    std::ranges::fill(groupMarks, true);
    std::ranges::fill(recordMarks, true);
}

bool DrawOrder::Sorter::RestateMarked() {
    bool changedAny = false;
    for (size_t index = 0; index < records.size(); ++index) {
        StateRecord& record = records[index];
        // A parent comes before its children, and its mark already says whether its state changed.
        const bool parentChanged = record.parent != noRecord && recordMarks[record.parent];
        // Say record 0 is marked, 1 is its child and 2 the child of 1. If 0 changes, 1 is worked
        // out again; if 1 then comes out the same, its mark is cleared and 2 is left alone.
        if (!recordMarks[index] && !parentChanged) {
            continue;
        }
        // It starts from the parent's state, not from its own last one, to which its modifiers
        // have already been applied.
        DrawState state = record.parent == noRecord ? DrawState{} : records[record.parent].state;
        if (record.canvasSpace) {
            // A canvas takes over only the alpha from above; clip and shape start afresh.
            state = {.alpha = state.alpha, .space = *record.canvasSpace, .onCanvas = true};
        }
        ApplyModifiers(record.firstModifier, record.modifierCount, state);
        recordMarks[index] = !Same(state, record.state);
        changedAny = changedAny || recordMarks[index];
        record.state = state;
    }
    return changedAny;
}

// Most moves, such as a neighbour's steps, change depths without passing anything, and flattening again
// would write every drawable's rank for the same order.
bool DrawOrder::Sorter::RekeyMarked() {
    bool reordered = false;
    for (int group = 0; group < groupCount; ++group) {
        bool keysChanged = false;
        for (Member& member : groups[group].members) {
            if (!(member.isGroup ? groupMarks[member.index] : foundMarks[member.index])) {
                continue;
            }
            const uint64_t key = member.owner->SortKey();
            const bool isHidden = !member.isGroup && !member.owner->IsActiveAndEnabled();
            // The loop runs on after a change is found, because every marked member needs its new
            // key and hidden flag stored.
            keysChanged = keysChanged || key != member.key;
            reordered = reordered || isHidden != member.isHidden;
            member.key = key;
            member.isHidden = isHidden;
        }
        // With keys 10, 20 and 30, moving 20 to 25 leaves the group in order, while 35 calls for
        // flattening. A change of what is hidden calls for it whatever the keys are.
        reordered = reordered || (keysChanged && !IsInOrder(groups[group]));
    }
    return reordered;
}

void DrawOrder::Sorter::AppendRanks(const Node& node, bool belowToo, std::vector<int>& ranks) const {
    for (const auto& component : node.OwnedComponents()) {
        const auto* drawable = dynamic_cast<Drawable*>(component.get());
        // Without a drawable the rank becomes the largest number and fails the bound. A rank left
        // from an earlier sort fails the comparison with the entry it names.
        const auto rank = static_cast<size_t>(drawable ? drawable->rank : -1);
        if (rank < sorted.size() && sorted[rank].drawable == drawable) {
            ranks.push_back(drawable->rank);
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        if (belowToo && child->ActiveSelf()) {
            AppendRanks(*child, true, ranks);
        }
    }
}

void DrawOrder::Sorter::Recheck() {
    // Copies, because the full sort below overwrites both. The fresh result stays in place, so a
    // fault is logged but the list returned is the new one.
    const std::vector<DrawItem> kept = sorted;
    const std::vector<Group> keptGroups(groups.begin(), groups.begin() + groupCount);
    Sort();
    const auto missed = std::ranges::mismatch(kept, sorted, SameItem);
    if (missed.in1 != kept.end() || missed.in2 != sorted.end()) {
        // What stood may name a drawable that is gone.
        const std::string name = missed.in2 != sorted.end() ? missed.in2->drawable->DebugName() : "the end";
        Log::Fault("the drawing order stood after an uncounted change, at {} of {}: {}",
                   missed.in2 - sorted.begin(), sorted.size(), name);
    } else if (!std::ranges::equal(keptGroups, std::span(groups).first(groupCount), SameGroup)) {
        Log::Fault("the masks of the drawing order stood after an uncounted change");
    }
}

DrawOrder::Sorter& DrawOrder::GetSorter() {
    static Global<Sorter> sorter;
    return *sorter;
}

DrawOrder::Hold::Hold() {
    // Sorts before it counts itself, since Sort() leaves the list alone while a hold is alive.
    Sort();
    ++holds;
}

DrawOrder::Hold::~Hold() {
    --holds;
}

const std::vector<DrawItem>& DrawOrder::Sort() {
    Sorter& sorter = GetSorter();
    if (holds > 0) {
        return sorter.sorted;
    }
    // This comes before the test for changed values, because Restate works on the records and
    // groups of the last sort, which fit only the same structure.
    if (!sorter.HasSameStructure()) {
        sorter.Sort();
        return sorter.sorted;
    }
    if (!sorter.IsCurrent()) {
        sorter.Restate();
    }
    if (SceneChanges::Checking()) {
        sorter.Recheck();
    }
    return sorter.sorted;
}

int DrawOrder::RankOf(const Node& node) {
    std::vector<int> ranks;
    // First the node's own drawables, then those below it as well. With ranks 4 and 7 the answer
    // is 7, the one drawn last. Nothing is sorted here, so the ranks are those of the last sort.
    for (const bool belowToo : {false, true}) {
        GetSorter().AppendRanks(node, belowToo, ranks);
        if (!ranks.empty()) {
            return std::ranges::max(ranks);
        }
    }
    // With nothing drawn on or below the node, the nearest node above with something drawn in its
    // tree gives its lowest rank, or -1 if there is none.
    for (Ref<Node> above = node.Parent(); above && ranks.empty(); above = above->Parent()) {
        GetSorter().AppendRanks(*above, true, ranks);
    }
    return ranks.empty() ? -1 : std::ranges::min(ranks);
}

std::vector<SpriteMask*> DrawOrder::MasksOf(const DrawItem& item) {
    const std::vector<Group>& groups = GetSorter().groups;
    std::vector<SpriteMask*> masks;
    // Goes from the item's group outwards, so the innermost masks come first. The group is an
    // index into the present groups, so the item must come from the present order.
    for (int group = item.group; group != noGroup; group = groups[group].parent) {
        masks.insert(masks.end(), groups[group].masks.begin(), groups[group].masks.end());
    }
    return masks;
}

} // namespace engine
