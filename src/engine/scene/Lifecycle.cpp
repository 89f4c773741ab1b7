/*
 * Drives components from waking to destruction. A change of activity first spreads its flags
 * through the tree and then brings each component in line, which calls the hooks and puts it on
 * the lists for starting and ticking. Each tick starts what is waiting, calls the listed
 * components and then prunes the list. Destruction is queued and later runs through the same
 * refresh, so that disabling comes before the end.
 */
#include "engine/scene/Lifecycle.hpp"

#include <array>

#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/SceneChanges.hpp"

namespace engine {
namespace {

/// How many components ahead a frame's calls ask the memory for, so that their reads overlap.
constexpr size_t tickReadAhead = 8;

// The entries are references that turn empty when their object is destroyed, so each is checked
// before use.
struct Lists {
    std::vector<Ref<Component>> waitingToStart;
    std::array<std::vector<Ref<Component>>, 3> ticking;
    std::vector<Ref<Object>> doomed;
};

Global<Lists> lists;

// A hook that throws is logged here, so that it cannot keep the other components from their turn.
void Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Fault("{}: {}", component.DebugName(), error.what());
    }
}

} // namespace

// All flags below the node are settled before the first hook runs. The sort is stable: wake orders
// 0, -1, 0 run as -1 and then the two zeros in tree order.
void Lifecycle::RefreshActivity(Node& node) {
    std::vector<Ref<Component>> affected;
    SpreadActivity(node, affected);
    std::ranges::stable_sort(affected, {}, [](const auto& component) { return component->WakeOrder(); });
    // Hooks may switch nodes again, so each component is judged by how things stand at its turn.
    for (const auto& component : affected) {
        if (component) {
            RefreshComponent(*component);
        }
    }
}

void Lifecycle::SpreadActivity(Node& node, std::vector<Ref<Component>>& affected) {
    // Without a parent only a container is active, which keeps templates and detached trees
    // asleep.
    const bool active = node.activeSelf && (node.parent ? node.parent->activeInHierarchy : node.isContainer);
    // If the result is the same, nothing below can change either: a child that is off by its own
    // flag stops the spread when its parent is switched.
    if (std::exchange(node.activeInHierarchy, active) == active) {
        return;
    }
    SceneChanges::Note();
    for (const auto& component : node.components) {
        affected.emplace_back(*component);
    }
    for (const auto& child : node.children) {
        SpreadActivity(*child, affected);
    }
}

void Lifecycle::RefreshComponent(Component& component) {
    const Node& node = *component.node;
    // The flag is set before the call, so a refresh from within Awake does not wake it twice. A
    // disabled component wakes too.
    if (node.activeInHierarchy && !component.ended && !std::exchange(component.awake, true)) {
        Call(component, &Component::Awake);
    }
    // This stands before the early return, so that a component that was not live loses its
    // routines as well.
    if (!node.activeInHierarchy) {
        component.StopAllRoutines();
    }
    // Worked out after Awake, which may itself have switched the component or its node.
    const bool live = node.activeInHierarchy && component.enabled && !component.ended;
    if (std::exchange(component.live, live) == live) {
        return;
    }
    // A change of the node's activity was counted as it spread.
    if (component.SwitchesAsLook()) {
        SceneChanges::NoteLook(component);
    } else {
        SceneChanges::Note();
    }
    if (live) {
        Enable(component);
    } else {
        Call(component, &Component::OnDisable);
    }
}

void Lifecycle::Enable(Component& component) {
    // Switching off and on before the start can queue it twice; StartWaiting checks the started
    // flag and calls Start once.
    if (!component.started) {
        lists->waitingToStart.emplace_back(component);
    }
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        ListForTick(component, static_cast<Component::Tick>(tick));
    }
    Call(component, &Component::OnEnable);
}

void Lifecycle::ListForTick(Component& component, Component::Tick tick) {
    if (component.live && component.wantsTick[tick] && !std::exchange(component.listedForTick[tick], true)) {
        lists->ticking[tick].emplace_back(component);
    }
}

void Lifecycle::Notify(Component& component, void (Component::*hook)()) {
    if (component.awake && !component.ended) {
        Call(component, hook);
    }
}

void Lifecycle::StartWaiting() {
    // A Start may enable further components. They land in the emptied list and are started in this
    // same call.
    while (!lists->waitingToStart.empty()) {
        for (const auto& component : std::exchange(lists->waitingToStart, {})) {
            // One that is not live at its turn leaves the queue unstarted, and Enable queues it
            // again later.
            if (component && component->live && !std::exchange(component->started, true)) {
                Call(*component, &Component::Start);
            }
        }
    }
}

void Lifecycle::FixedUpdate() {
    RunTick(Component::FixedTick, &Component::FixedUpdate);
}

void Lifecycle::Update() {
    RunTick(Component::UpdateTick, &Component::Update);
}

void Lifecycle::LateUpdate() {
    RunTick(Component::LateTick, &Component::LateUpdate);
}

void Lifecycle::RunTick(Component::Tick tick, void (Component::*hook)()) {
    StartWaiting();
    auto& ticking = lists->ticking[tick];
    // Hooks may add to the list, so it is walked by index, and the count taken beforehand leaves
    // newcomers for the next run of this tick.
    for (size_t index = 0, count = ticking.size(); index < count; ++index) {
        if (index + tickReadAhead < count) {
            __builtin_prefetch(ticking[index + tickReadAhead].Get());
        }
        Component* component = ticking[index].Get();
        // A hook earlier in this pass may have enabled a listed component that has not started
        // yet; it is passed over until it has.
        if (component && component->live && component->started) {
            Call(*component, hook);
        }
    }
    // The assignment is intended: it keeps the flag equal to membership in the list, on which
    // ListForTick relies to avoid double entries.
    std::erase_if(ticking, [tick](const Ref<Component>& component) {
        return !component ||
               !(component->listedForTick[tick] = component->live && component->wantsTick[tick]);
    });
}

void Lifecycle::DestroyAtEndOfFrame(Object& nodeOrComponent) {
    lists->doomed.emplace_back(nodeOrComponent);
}

void Lifecycle::DestroyDoomed() {
    // Hooks run by a destruction may doom more objects, so this goes on until the list stays
    // empty.
    while (!lists->doomed.empty()) {
        for (const auto& object : std::exchange(lists->doomed, {})) {
            if (const auto component = object.As<Component>()) {
                DestroyNow(*component);
            } else if (const auto node = object.As<Node>()) {
                Guarded("Destroying a node", [&] { DestroyNow(*node); });
            }
        }
    }
}

void Lifecycle::End(Component& component) {
    // Set first, so that the refresh below finds the component no longer live and calls OnDisable,
    // and a second call does nothing.
    if (std::exchange(component.ended, true)) {
        return;
    }
    RefreshComponent(component);
    if (component.awake) {
        Call(component, &Component::OnDestroy);
    }
}

void Lifecycle::DestroyNow(Node& node) {
    if (!node.parent) {
        throw std::logic_error(node.Name() + " is a template, not an instance");
    }
    // All are disabled before any is told of its end, and all are told before any is freed.
    node.doomed = true;
    node.SetActive(false);
    const auto components = node.GetComponentsInChildren<Component>(Inactive::Include);
    for (const auto& component : components) {
        // An OnDestroy hook may have moved a node out of the tree meanwhile, and such a component
        // is spared.
        if (component->node->IsWithin(node)) {
            End(*component);
        }
    }
    for (const auto& component : components) {
        if (component->node->IsWithin(node)) {
            component->Retire();
        }
    }
    // Taken now, because the next line clears the link and frees the node.
    Node& parent = *node.parent;
    node.Detach().reset();
    parent.NotifyChildrenChanged();
}

void Lifecycle::DestroyNow(Component& component) {
    End(component);
    component.Retire();
    auto& siblings = component.node->components;
    // Looked up after End, whose hooks may have changed the list.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Keeps the component in existence until the function returns, as its node is still reached
    // through it below.
    const std::unique_ptr<Component> owned = std::move(*place);
    siblings.erase(place);
    SceneChanges::Note();
    component.node->NoteTreeChange();
}

} // namespace engine
