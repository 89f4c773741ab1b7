#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Log.hpp"
#include "engine/scene/Callback.hpp"

namespace engine {

/// Listeners that are called in the order of adding. One whose owner is destroyed drops out by itself.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners, [](const auto& each) { return !each; });
        listeners.push_back(std::move(listener));
    }
    template <class Owner, class Function>
    void Add(Owner owner, Function function) {
        Add(Callback<Args...>(owner, std::move(function)));
    }

    /// Takes out the last entry with this object and method.
    void Remove(const Callback<Args...>& listener) {
        const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (last != listeners.rend()) {
            listeners.erase(std::prev(last.base()));
        }
    }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner owner, Method method) {
        if (owner) {
            Remove(Callback<Args...>(owner, method));
        }
    }

    /// Takes out every entry of this owner, lambdas too.
    void RemoveAll(Ref<Object> owner) {
        std::erase_if(listeners, [owner](const auto& each) { return each.Owner().Key() == owner.Key(); });
    }
    void Clear() { listeners.clear(); }
    /// Whether raising it would call anyone.
    bool IsHeard() const {
        return std::ranges::any_of(listeners, [](const auto& each) { return bool(each); });
    }

    /// Calls those who were listening when it began, so listeners may come and go meanwhile.
    void Raise(Args... args) const {
        for (const auto& listener : std::vector(listeners)) {
            Guarded("An event listener", [&] { listener(args...); });
        }
    }

private:
    std::vector<Callback<Args...>> listeners;
};

} // namespace engine
