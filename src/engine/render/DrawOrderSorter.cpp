#include "engine/render/DrawOrderSorter.hpp"

#include "engine/render/Drawable.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/scene/Scenes.hpp"

namespace engine {
namespace sorting {
namespace {

template <class T>
bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

/// Calls with each run of members that sort among themselves: on a canvas, those between two graphics.
template <class Members, class Visit>
void ForEachRun(bool isCanvas, Members& members, const Visit& visit) {
    const auto isFixed = [&](const Member& member) { return isCanvas && member.keepsTreeOrder; };
    const auto end = members.end();
    for (auto run = std::find_if_not(members.begin(), end, isFixed); run != end;) {
        const auto runEnd = std::find_if(run, end, isFixed);
        visit(run, runEnd);
        run = std::find_if_not(runEnd, end, isFixed);
    }
}

void SortMembers(Group& group) {
    ForEachRun(group.isCanvas, group.members, [](auto run, auto runEnd) {
        if (!std::is_sorted(run, runEnd)) {
            std::sort(run, runEnd);
        }
    });
}

// Nodes lie all over memory, and the walk spent most of its time waiting for them one by one. Asking for a
// few siblings ahead lets the processor fetch them, and then their components, meanwhile.
void PrefetchAhead(const std::vector<std::unique_ptr<Node>>& siblings, size_t index) {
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

} // namespace

bool IsInOrder(const Group& group) {
    bool inOrder = true;
    ForEachRun(group.isCanvas, group.members,
               [&](auto run, auto runEnd) { inOrder = inOrder && std::is_sorted(run, runEnd); });
    return inOrder;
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

} // namespace sorting

using namespace sorting;

void DrawOrder::Sorter::Sort() {
    // Counted before, so that a change made while sorting leads to another sort.
    sortedAt = SceneChanges::Count();
    structuredAt = SceneChanges::StructureCount();
    SceneChanges::ForgetChanged();
    found.clear();
    foundRecords.clear();
    records.clear();
    modifiers.clear();
    sorted.clear();
    sortedFrom.clear();
    groupCount = 0;
    AddGroup(noGroup, false, nullptr);
    AddGroup(noGroup, false, nullptr);
    Walk(Scenes::World(), {});
    Flatten(worldGroup);
    Flatten(overlayGroup);
    foundMarks.assign(found.size(), false);
    groupMarks.assign(groupCount, false);
    recordMarks.assign(records.size(), false);
}

void DrawOrder::Sorter::Walk(const Node& node, Scope scope) {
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

/// False when the node and all below it are hidden.
bool DrawOrder::Sorter::Enter(const Node& node, Scope& scope) {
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
                modifiers.resize(firstModifier);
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
        const std::optional<DrawSpace> space = opensCanvas ? std::optional(scope.state.space) : std::nullopt;
        records.push_back({scope.record, static_cast<int>(firstModifier), modifierCount, space, scope.state});
        scope.record = static_cast<int>(records.size()) - 1;
    }
    for (size_t index = firstModifier; index < modifiers.size(); ++index) {
        modifiers[index].record = scope.record;
        modifiers[index].modifier->drawSlot = static_cast<int>(index);
    }
    return true;
}

void DrawOrder::Sorter::ApplyModifiers(int first, int count, DrawState& state) const {
    for (int index = first; index < first + count; ++index) {
        if (modifiers[index].component->IsActiveAndEnabled()) {
            modifiers[index].modifier->Modify(state);
        }
    }
}

/// False when the canvas leaves the state as it was.
bool DrawOrder::Sorter::EnterCanvas(const SortedCanvas& canvas, Scope& scope) {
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

void DrawOrder::Sorter::AddContent(const Content& content, const Scope& scope) {
    Group& group = groups[scope.group];
    if (content.isMask) {
        group.masks.push_back(static_cast<SpriteMask*>(content.component));
        return;
    }
    auto& drawable = static_cast<Drawable&>(*content.component);
    drawable.drawSlot = static_cast<int>(found.size());
    group.members.push_back({&drawable, drawable.SortKey(), static_cast<int>(found.size()),
                             static_cast<int>(group.members.size()), false, drawable.KeepsTreeOrder(),
                             content.isHidden});
    found.push_back({&drawable, scope.state, scope.group});
    foundRecords.push_back(scope.record);
}

int DrawOrder::Sorter::OpenGroup(const Sortable& owner, int holder, bool isCanvas) {
    // No mask from outside reaches into a canvas.
    const int group = AddGroup(isCanvas ? noGroup : holder, isCanvas, &owner);
    owner.drawSlot = group;
    std::vector<Member>& members = groups[holder].members;
    members.push_back({&owner, owner.SortKey(), group, static_cast<int>(members.size()), true});
    return group;
}

int DrawOrder::Sorter::AddGroup(int parent, bool isCanvas, const Sortable* owner) {
    Group& group = groupCount < std::ssize(groups) ? groups[groupCount] : groups.emplace_back();
    group.parent = parent;
    group.isCanvas = isCanvas;
    group.owner = owner;
    group.members.clear();
    group.masks.clear();
    return groupCount++;
}

void DrawOrder::Sorter::Flatten(int group) {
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

} // namespace engine
