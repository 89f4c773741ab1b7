#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

/// An untyped reference to an Object: its slot and that slot's generation.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Object* object);

    /// Null once the object is destroyed.
    Object* GetObject() const { return slots[slot].generation == generation ? slots[slot].object : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }
    /// Whether it was ever given an object, alive or not.
    bool WasSet() const { return slot != 0; }

    /// Two references are equal when they give the same object; all empty ones are equal.
    bool operator==(const Handle& other) const { return GetObject() == other.GetObject(); }
    /// Stays the same after the object has died, which makes it fit to be a map's key.
    uint64_t Key() const { return uint64_t{slot} << 32 | generation; }

protected:
    [[noreturn]] void ThrowEmpty(const char* function) const;

private:
    friend class Object;

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };

    static Handle Acquire(Object& object);
    void Release() const;

    // Slot 0 never holds an object, so that a default Handle needs no test of its own.
    static Slot noSlot;
    static Slot* slots;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Writes what the log calls the object, or that there is none, so that a failed comparison says which it
/// was.
std::ostream& operator<<(std::ostream& out, const Handle& handle);

/// A reference that goes empty when its object is destroyed; using an empty one throws.
/// T may be incomplete where a Ref is only stored, and may be an interface that objects implement.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Handle(ToObject(object)) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Handle(other) {}

    /// The caller vouches for the type.
    static Ref FromHandle(Handle handle) {
        Ref ref;
        static_cast<Handle&>(ref) = handle;
        return ref;
    }

    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(GetObject());
        } else {
            return dynamic_cast<T*>(GetObject());
        }
    }
    T* operator->() const {
        T* object = Get();
        if (!object) {
            ThrowEmpty(__PRETTY_FUNCTION__);
        }
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the object is not of that kind.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    bool operator==(const Handle& other) const { return GetObject() == other.GetObject(); }
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return GetObject() == other.GetObject();
    }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return !GetObject(); }

private:
    static const Object* ToObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object;
        } else {
            return dynamic_cast<const Object*>(object);
        }
    }
};

/// A type to search for among objects.
struct ObjectKind {
    const std::type_info& id;
    bool (*matches)(Object& object);
};

/// One answer that IsKind keeps.
struct KindAnswer {
    const std::type_info* kind = nullptr;
    const std::type_info* type = nullptr;
    bool is = false;
};

/// Every thread has its own, so they are few: another pair that falls on the same place is cast again, and
/// the answer is always right.
inline thread_local std::array<KindAnswer, 512> kindAnswers;

/// Whether the object is a T. A cast that fails climbs all of the object's bases, and a search by kind
/// asks it of every component that it passes, so the answer is kept for each type that was asked about.
template <class T, class Any = Object>
bool IsKind(Any& object) {
    constexpr int typeInfoAlignment = 4;
    constexpr uintptr_t spread = 31;
    const std::type_info* kind = &typeid(T);
    const std::type_info* type = &typeid(object);
    const uintptr_t place = (reinterpret_cast<uintptr_t>(kind) >> typeInfoAlignment) * spread +
                            (reinterpret_cast<uintptr_t>(type) >> typeInfoAlignment);
    KindAnswer& answer = kindAnswers[place % kindAnswers.size()];
    if (answer.kind != kind || answer.type != type) {
        answer = {kind, type, dynamic_cast<T*>(&object) != nullptr};
    }
    return answer.is;
}

template <class T>
inline constexpr ObjectKind kindOf = {typeid(T), IsKind<T>};

} // namespace engine
