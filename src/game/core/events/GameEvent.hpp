#pragma once

#include "engine/scene/AuthoredEvent.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// A happening as a data asset, so that a sender and its listeners need only know the asset. For one with
/// an argument, derive an event and a listener and describe both.
template <class... Args>
class CustomGameEvent : public DataAsset {
public:
    void RegisterListener(Callback<Args...> listener) { listeners.push_back(std::move(listener)); }
    void UnregisterListener(const Callback<Args...>& listener) {
        if (const auto found = std::ranges::find(listeners, listener); found != listeners.end()) {
            listeners.erase(found);
        }
    }

    /// The last to register is the first to hear. One that is unregistered meanwhile does not hear.
    void Send(Args... input) {
        for (const auto& listener : LastFirst()) {
            if (listener.Owner() && std::ranges::count(listeners, listener) > 0) {
                listener(input...);
            }
        }
    }

    virtual void ShowListeners() const {
        for (const auto& listener : LastFirst()) {
            if (const engine::Object* owner = listener.Owner().GetObject()) {
                Log::Info("<color=magenta>[{}]</color><color=cyan>[{}]</color>", Name(), owner->DebugName());
            }
        }
    }

private:
    std::vector<Callback<Args...>> LastFirst() const { return {listeners.rbegin(), listeners.rend()}; }

    std::vector<Callback<Args...>> listeners;
};

/// Runs its response whenever its event is sent, for as long as it is enabled.
template <class... Args>
class CustomGameEventListener : public Component {
public:
    engine::AuthoredEvent<Args...> response;

protected:
    void OnEnable() override {
        if (event) {
            event->RegisterListener({this, &CustomGameEventListener::OnSendEvent});
        }
    }
    void OnDisable() override {
        if (event) {
            event->UnregisterListener({this, &CustomGameEventListener::OnSendEvent});
        }
    }
    virtual void OnSendEvent(Args... input) { response.Raise(input...); }

    Ref<CustomGameEvent<Args...>> event;
};

/// An event that carries nothing.
class GameEvent : public CustomGameEvent<> {
public:
    void ShowListeners() const override;

    DESCRIBED(GameEvent);
};

/// Listens to a GameEvent.
class GameEventListener : public CustomGameEventListener<> {
    DESCRIBED(GameEventListener);
};

/// Lists of calls that are fired by their number.
class EventsList : public Component {
public:
    /// A number that no list has does nothing.
    void InvokeEvent(int index);

private:
    std::vector<engine::AuthoredEvent<>> events;

    DESCRIBED(EventsList);
};

} // namespace trovelle
