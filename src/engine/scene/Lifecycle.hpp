#pragma once

#include "engine/scene/Component.hpp"

namespace engine {

/// Takes components through waking, enabling, starting, updating and destruction. Internal to the engine.
class Lifecycle {
public:
    /// Brings the node and all below it in line with their active flags.
    static void RefreshActivity(Node& node);
    static void RefreshComponent(Component& component);
    /// Calls a hook of a component that has woken.
    static void Notify(Component& component, void (Component::*hook)());
    /// Puts a live component that wants these calls on the list of those that get them, if it is not there.
    static void ListForTick(Component& component, Component::Tick tick);

    static void StartWaiting();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();

    static void DestroyAtEndOfFrame(Object& nodeOrComponent);
    static void DestroyDoomed();
    static void DestroyNow(Node& node);

private:
    static void SpreadActivity(Node& node, std::vector<Ref<Component>>& affected);
    static void Enable(Component& component);
    static void RunTick(Component::Tick tick, void (Component::*hook)());
    static void End(Component& component);
    static void DestroyNow(Component& component);
};

} // namespace engine
