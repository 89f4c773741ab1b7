#include "engine/render/DrawOrder.hpp"

#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/scene/Scenes.hpp"

namespace engine {
namespace {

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

template <class T>
bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

// Five dynamic casts for each component of each frame would cost more than all the sorting, and even a
// hash lookup costs more than the rest of the walk; a small table in front of the map answers most asks.
Roles RolesOf(const Component& component) {
    struct Remembered {
        const std::type_info* type = nullptr;
        Roles roles;
    };
    constexpr size_t rememberedCount = 64;
    static std::array<Remembered, rememberedCount> recent;
    static std::unordered_map<const std::type_info*, Roles> known;
    const std::type_info* type = &typeid(component);
    // The low bits of an address are alignment, the same for every type.
    Remembered& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 3) % rememberedCount];
    if (slot.type == type) {
        return slot.roles;
    }
    const auto [place, isNew] = known.try_emplace(type);
    if (isNew) {
        place->second = {Is<Drawable>(component), Is<SortingGroup>(component), Is<SortedCanvas>(component),
                         Is<SpriteMask>(component), Is<DrawModifier>(component)};
    }
    slot = {type, place->second};
    return place->second;
}

int holds = 0;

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

struct Group {
    int parent = noGroup;
    bool isCanvas = false;
    std::vector<Member> members;
    std::vector<SpriteMask*> masks;
};

/// What a node does to the state of all below it: the canvas it opens and the modifiers it applies, over the
/// state of the nearest record above. Kept so that the states can be worked out again without a walk.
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

/// A component that fades or clips, as both.
struct Modifier {
    const Component* component = nullptr;
    DrawModifier* modifier = nullptr;
};

/// What the walk carries down the tree.
struct Scope {
    DrawState state;
    int record = noRecord;
    int group = worldGroup;
    /// The group that holds the outermost canvas.
    int canvasHolder = noGroup;
};

bool Same(const DrawState& a, const DrawState& b) {
    return a.alpha == b.alpha && a.clip == b.clip && a.shape == b.shape && a.space == b.space &&
           a.onCanvas == b.onCanvas;
}

bool SameItem(const DrawItem& a, const DrawItem& b) {
    return a.drawable == b.drawable && Same(a.state, b.state) && a.group == b.group;
}

bool SameGroup(const Group& a, const Group& b) {
    return a.parent == b.parent && a.isCanvas == b.isCanvas && a.masks == b.masks;
}

void SortMembers(Group& group) {
    const auto isFixed = [&](const Member& member) { return group.isCanvas && member.keepsTreeOrder; };
    const auto end = group.members.end();
    for (auto run = std::find_if_not(group.members.begin(), end, isFixed); run != end;) {
        const auto runEnd = std::find_if(run, end, isFixed);
        if (!std::is_sorted(run, runEnd)) {
            std::sort(run, runEnd);
        }
        run = std::find_if_not(runEnd, end, isFixed);
    }
}

} // namespace

/// Walks the tree into nested groups, then flattens those. It keeps its memory from frame to frame.
class DrawOrder::Sorter {
public:
    /// Nothing has changed since the last sort.
    bool IsCurrent() const { return sortedAt == SceneChanges::Count(); }
    /// Nothing but places and looks has changed since the last sort.
    bool HasSameStructure() const { return structuredAt == SceneChanges::StructureCount(); }

    void Sort() {
        // Counted before, so that a change made while sorting leads to another sort.
        sortedAt = SceneChanges::Count();
        structuredAt = SceneChanges::StructureCount();
        found.clear();
        foundRecords.clear();
        records.clear();
        modifiers.clear();
        sorted.clear();
        sortedFrom.clear();
        groupCount = 0;
        AddGroup(noGroup, false);
        AddGroup(noGroup, false);
        Walk(Scenes::World(), {});
        Flatten(worldGroup);
        Flatten(overlayGroup);
    }

    /// Follows a change of places and looks: the clips and fades that modifiers work out from their nodes,
    /// the keys, which hold a depth, and which drawables are switched on. Only where a key has changed, or a
    /// drawable was switched, is the order flattened again.
    void Restate() {
        sortedAt = SceneChanges::Count();
        for (StateRecord& record : records) {
            DrawState state = record.parent == noRecord ? DrawState{} : records[record.parent].state;
            if (record.canvasSpace) {
                state = {.alpha = state.alpha, .space = *record.canvasSpace, .onCanvas = true};
            }
            ApplyModifiers(record.firstModifier, record.modifierCount, state);
            record.state = state;
        }
        for (size_t index = 0; index < found.size(); ++index) {
            if (foundRecords[index] != noRecord) {
                found[index].state = records[foundRecords[index]].state;
            }
        }
        if (Rekey()) {
            sorted.clear();
            sortedFrom.clear();
            Flatten(worldGroup);
            Flatten(overlayGroup);
            return;
        }
        for (size_t index = 0; index < sorted.size(); ++index) {
            sorted[index].state = found[sortedFrom[index]].state;
        }
    }

    void AppendRanks(const Node& node, bool belowToo, std::vector<int>& ranks) const {
        for (const auto& component : node.OwnedComponents()) {
            const auto* drawable = dynamic_cast<Drawable*>(component.get());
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

    /// Sorts afresh, and logs a fault when that gives another order than the one that stood.
    void Recheck() {
        const std::vector<DrawItem> kept = sorted;
        const std::vector<Group> keptGroups(groups.begin(), groups.begin() + groupCount);
        Sort();
        const auto missed = std::ranges::mismatch(kept, sorted, SameItem);
        if (missed.in1 != kept.end() || missed.in2 != sorted.end()) {
            // What stood may name a drawable that is gone.
            const std::string name =
                missed.in2 != sorted.end() ? missed.in2->drawable->DebugName() : "the end";
            Log::Fault("the drawing order stood after an uncounted change, at {} of {}: {}",
                       missed.in2 - sorted.begin(), sorted.size(), name);
        } else if (!std::ranges::equal(keptGroups, std::span(groups).first(groupCount), SameGroup)) {
            Log::Fault("the masks of the drawing order stood after an uncounted change");
        }
    }

    std::vector<Group> groups;
    std::vector<DrawItem> sorted;

private:
    /// True when any member's key, or whether a drawable shows, has changed.
    bool Rekey() {
        bool changed = false;
        for (int group = 0; group < groupCount; ++group) {
            for (Member& member : groups[group].members) {
                const uint64_t key = member.owner->SortKey();
                const bool isHidden = !member.isGroup && !member.owner->IsActiveAndEnabled();
                changed = changed || key != member.key || isHidden != member.isHidden;
                member.key = key;
                member.isHidden = isHidden;
            }
        }
        return changed;
    }

    void Walk(const Node& node, Scope scope) {
        // A node's own canvas, group and modifiers hold for its drawables, in whatever order they come.
        const size_t firstContent = contents.size();
        const bool shows = Enter(node, scope);
        for (size_t index = firstContent; shows && index < contents.size(); ++index) {
            AddContent(contents[index], scope);
        }
        contents.resize(firstContent);
        if (!shows) {
            return;
        }
        const auto& children = node.OwnedChildren();
        for (size_t index = 0; index < children.size(); ++index) {
            PrefetchAhead(children, index);
            if (children[index]->ActiveSelf()) {
                Walk(*children[index], scope);
            }
        }
    }

    // Nodes lie all over memory, and the walk spent most of its time waiting for them one by one. Asking
    // for a few siblings ahead lets the processor fetch them, and then their components, meanwhile.
    static void PrefetchAhead(const std::vector<std::unique_ptr<Node>>& siblings, size_t index) {
        constexpr size_t nodeAhead = 6;
        constexpr size_t componentAhead = 3;
        constexpr int nodeLines = 5;
        constexpr int lineBytes = 64;
        if (index + nodeAhead < siblings.size()) {
            const auto* bytes = reinterpret_cast<const char*>(siblings[index + nodeAhead].get());
            for (int line = 0; line < nodeLines; ++line) {
                __builtin_prefetch(bytes + line * lineBytes);
            }
        }
        if (index + componentAhead < siblings.size()) {
            for (const auto& component : siblings[index + componentAhead]->OwnedComponents()) {
                __builtin_prefetch(component.get());
                __builtin_prefetch(reinterpret_cast<const char*>(component.get()) + lineBytes);
            }
        }
    }

    /// False when the node and all below it are hidden.
    bool Enter(const Node& node, Scope& scope) {
        const size_t firstModifier = modifiers.size();
        bool opensCanvas = false;
        for (const auto& component : node.OwnedComponents()) {
            const Roles roles = RolesOf(*component);
            // Even one that is switched off, which may be switched on as a change of look.
            if (roles.modifier) {
                modifiers.push_back({component.get(), dynamic_cast<DrawModifier*>(component.get())});
            }
            if (!component->IsActiveAndEnabled()) {
                if (roles.canvas) {
                    return false;
                }
                if (roles.drawable && !roles.mask) {
                    contents.push_back({component.get(), false, true});
                }
                continue;
            }
            if (roles.drawable || roles.mask) {
                contents.push_back({component.get(), roles.mask, false});
            } else if (roles.group) {
                scope.group = OpenGroup(static_cast<Sortable&>(*component), scope.group, false);
            } else if (roles.canvas) {
                opensCanvas = EnterCanvas(static_cast<SortedCanvas&>(*component), scope) || opensCanvas;
            }
        }
        const auto modifierCount = static_cast<int>(modifiers.size() - firstModifier);
        ApplyModifiers(static_cast<int>(firstModifier), modifierCount, scope.state);
        if (opensCanvas || modifierCount > 0) {
            const std::optional<DrawSpace> space =
                opensCanvas ? std::optional(scope.state.space) : std::nullopt;
            records.push_back(
                {scope.record, static_cast<int>(firstModifier), modifierCount, space, scope.state});
            scope.record = static_cast<int>(records.size()) - 1;
        }
        return true;
    }

    void ApplyModifiers(int first, int count, DrawState& state) const {
        for (int index = first; index < first + count; ++index) {
            if (modifiers[index].component->IsActiveAndEnabled()) {
                modifiers[index].modifier->Modify(state);
            }
        }
    }

    /// False when the canvas leaves the state as it was.
    bool EnterCanvas(const SortedCanvas& canvas, Scope& scope) {
        if (!scope.state.onCanvas) {
            const DrawSpace space = canvas.Space();
            const int screenGroup = space == DrawSpace::Overlay ? overlayGroup : worldGroup;
            const bool staysInGroup = space == DrawSpace::World && !canvas.OverridesSorting();
            scope.canvasHolder = staysInGroup ? scope.group : screenGroup;
            scope.state.space = space;
        } else if (!canvas.OverridesSorting()) {
            return false;
        }
        scope.state = {.alpha = scope.state.alpha, .space = scope.state.space, .onCanvas = true};
        scope.group = OpenGroup(canvas, scope.canvasHolder, true);
        return true;
    }

    void AddContent(const Content& content, const Scope& scope) {
        Group& group = groups[scope.group];
        if (content.isMask) {
            group.masks.push_back(static_cast<SpriteMask*>(content.component));
            return;
        }
        auto& drawable = static_cast<Drawable&>(*content.component);
        group.members.push_back({&drawable, drawable.SortKey(), static_cast<int>(found.size()),
                                 static_cast<int>(group.members.size()), false, drawable.KeepsTreeOrder(),
                                 content.isHidden});
        found.push_back({&drawable, scope.state, scope.group});
        foundRecords.push_back(scope.record);
    }

    int OpenGroup(const Sortable& owner, int holder, bool isCanvas) {
        // No mask from outside reaches into a canvas.
        const int group = AddGroup(isCanvas ? noGroup : holder, isCanvas);
        std::vector<Member>& members = groups[holder].members;
        members.push_back({&owner, owner.SortKey(), group, static_cast<int>(members.size()), true});
        return group;
    }

    int AddGroup(int parent, bool isCanvas) {
        Group& group = groupCount < std::ssize(groups) ? groups[groupCount] : groups.emplace_back();
        group.parent = parent;
        group.isCanvas = isCanvas;
        group.members.clear();
        group.masks.clear();
        return groupCount++;
    }

    void Flatten(int group) {
        SortMembers(groups[group]);
        const std::vector<Member>& members = groups[group].members;
        constexpr size_t rankAhead = 8;
        for (size_t index = 0; index < members.size(); ++index) {
            const Member& member = members[index];
            // The rank is written into each drawable, far apart in memory.
            if (index + rankAhead < members.size() && !members[index + rankAhead].isGroup) {
                __builtin_prefetch(found[members[index + rankAhead].index].drawable, 1);
            }
            if (member.isGroup) {
                Flatten(member.index);
            } else if (!member.isHidden) {
                found[member.index].drawable->rank = static_cast<int>(sorted.size());
                sorted.push_back(found[member.index]);
                sortedFrom.push_back(member.index);
            }
        }
    }

    int groupCount = 0;
    uint64_t sortedAt = 0;
    uint64_t structuredAt = 0;
    std::vector<DrawItem> found;
    /// The record of each found item's state, or noRecord for the plain state.
    std::vector<int> foundRecords;
    std::vector<StateRecord> records;
    std::vector<Modifier> modifiers;
    /// The place in found of each sorted item.
    std::vector<int> sortedFrom;
    /// The drawables and masks of the node at hand.
    std::vector<Content> contents;
};

DrawOrder::Sorter& DrawOrder::GetSorter() {
    static Global<Sorter> sorter;
    return *sorter;
}

DrawOrder::Hold::Hold() {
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
    for (const bool belowToo : {false, true}) {
        GetSorter().AppendRanks(node, belowToo, ranks);
        if (!ranks.empty()) {
            return std::ranges::max(ranks);
        }
    }
    for (Ref<Node> above = node.Parent(); above && ranks.empty(); above = above->Parent()) {
        GetSorter().AppendRanks(*above, true, ranks);
    }
    return ranks.empty() ? -1 : std::ranges::min(ranks);
}

std::vector<SpriteMask*> DrawOrder::MasksOf(const DrawItem& item) {
    const std::vector<Group>& groups = GetSorter().groups;
    std::vector<SpriteMask*> masks;
    for (int group = item.group; group != noGroup; group = groups[group].parent) {
        masks.insert(masks.end(), groups[group].masks.begin(), groups[group].masks.end());
    }
    return masks;
}

} // namespace engine
