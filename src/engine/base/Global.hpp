#pragma once

#include <functional>
#include <utility>

namespace engine {

/// The part of a Global that does not depend on its value's type.
class GlobalBase {
public:
    /// Puts every Global back to its initial value, those used last first.
    static void ResetAll();

protected:
    ~GlobalBase() = default;
    void MarkInUse();

private:
    virtual void Reset() = 0;
};

/// Game-wide mutable state. It is made on first use and forgotten when the game restarts or a test ends.
template <class T>
class Global final : private GlobalBase {
public:
    Global() = default;
    explicit Global(T initial) : initialise([initial](T& fresh) { fresh = initial; }) {}
    Global(const Global&) = delete;

    T& operator*() {
        if (!value) {
            Create();
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    void Create() {
        value = new T();
        if (initialise) {
            initialise(*value);
        }
        MarkInUse();
    }
    void Reset() override { delete std::exchange(value, nullptr); }

    // Only Reset frees it: at exit, the order in which statics die would be anybody's guess.
    T* value = nullptr;
    std::function<void(T&)> initialise;
};

} // namespace engine
