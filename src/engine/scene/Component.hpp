#pragma once

#include "engine/scene/Node.hpp"

namespace engine {

/// A piece of behaviour or data on a node.
///
/// It wakes and is enabled inside the call that first makes its node active, starts before its first update,
/// and is disabled and told of its end when it is destroyed. None of this happens in a template.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }
    const std::string& Name() const { return node->Name(); }
    std::string DebugName() const override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return live; }
    /// Switches its whole node.
    void SetActive(bool active) { node->SetActive(active); }

    /// Like Spawn, but the task also stops when the node is deactivated, and does not start on an inactive
    /// one.
    Routine StartRoutine(Task<> task);
    /// Stops what StartRoutine started.
    void StopAllRoutines() { StopRoutines(false); }

    template <class T>
    Ref<T> GetComponent() const {
        return node->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return node->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return node->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return node->GetComponentsInChildren<T>(inactive);
    }

    void OnFieldsChanged() override;
    /// Whether what it draws, or where it is touched, depends on its node's place in the world: a move of
    /// such a node is a change to the scene (SceneChanges), and that of any other is not.
    virtual bool IsPlaced() const { return false; }
    /// Whether switching it on or off, while its node stays active, changes only how the scene looks and not
    /// its structure (SceneChanges).
    virtual bool SwitchesAsLook() const { return false; }

protected:
    /// Stops or resumes the calls of its Update, for a component that has work each frame only now and then:
    /// the frame loop passes over one that wants none without reading it, which counts where there are
    /// hundreds of them.
    void WantUpdates(bool wanted);
    /// Among components that become active together, lower numbers wake first; equals go in the tree's order.
    virtual int WakeOrder() const { return 0; }
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    /// Its node, or one above it, was given another parent.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Cloner;
    friend class Lifecycle;
    friend class Node;
    friend class Runtime;
    friend class TemplateBuilder;

    enum Tick { FixedTick, UpdateTick, LateTick, TickCount };

    // Override these freely. They are private because reaching one of them is how the frame loop learns
    // that a component need not be called again.
    virtual void FixedUpdate() { wantsTick[FixedTick] = false; }
    virtual void Update() { wantsTick[UpdateTick] = false; }
    virtual void LateUpdate() { wantsTick[LateTick] = false; }

    Node* node = nullptr;
    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    bool ended = false;
    bool wantsTick[TickCount] = {true, true, true};
    bool listedForTick[TickCount] = {};

    DESCRIBED(Component);
};

} // namespace engine
