#pragma once

#include "engine/scene/Scenes.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// The base of a component T that exists once: a second one destroys its node when it wakes.
/// Describe T with Component as its base.
template <class T>
class Singleton : public Component {
public:
    /// Makes one, on a new node, when the scenes hold none.
    static Ref<T> Instance() {
        if (!*instance) {
            *instance = engine::FindInScene<T>();
        }
        if (!*instance) {
            *instance = Node::Create("Controller")->AddComponent<T>();
        }
        return *instance;
    }

    /// Empty until one has woken.
    static Ref<T> Existing() { return *instance; }

protected:
    void Awake() override {
        if (!*instance) {
            *instance = static_cast<T*>(this);
        } else if (!IsInstance()) {
            GetNode().Destroy();
        }
    }

    bool IsInstance() const { return instance->Get() == this; }

private:
    static inline Global<Ref<T>> instance;
};

/// A Singleton that no scene load removes.
template <class T>
class LastingSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        if (this->IsInstance()) {
            this->GetNode().KeepAcrossScenes();
        }
    }
};

} // namespace trovelle
