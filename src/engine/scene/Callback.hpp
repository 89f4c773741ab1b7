#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/scene/Ref.hpp"

namespace engine {

/// Something to call later on behalf of an owner: {this, &Shop::Refresh} or {this, [this] { ... }}.
/// Once the owner is destroyed it does nothing, so capturing the owner is always safe. So does an empty one.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* object, Function function) : owner(object) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function == sizeof method);
            std::memcpy(method.data(), &function, sizeof function);
            action = [object, function](Args... args) { (object->*function)(args...); };
        } else {
            action = std::move(function);
        }
    }

    template <class Owner, class Function>
    Callback(Ref<Owner> object, Function function) : Callback(&*object, std::move(function)) {}

    /// For a function that captures nothing that can be destroyed.
    static Callback Unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback.action = std::move(function);
        return callback;
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return action && (owner || !owner.WasSet()); }

    void operator()(Args... args) const {
        if (*this) {
            // The call may well overwrite this callback.
            const auto kept = action;
            kept(args...);
        }
    }

    Handle Owner() const { return owner; }

    /// Equal when both name the same method of the same object. A lambda equals nothing.
    bool operator==(const Callback& other) const {
        return method != MethodBits() && method == other.method && owner.Key() == other.owner.Key();
    }

private:
    using MethodBits = std::array<uintptr_t, 2>;

    Handle owner;
    MethodBits method{};
    std::function<void(Args...)> action;
};

} // namespace engine
