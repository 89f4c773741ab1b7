#pragma once

#include "game/core/save/SaveManager.hpp"

namespace trovelle {

/// What the handles on saved variables share. A handle caches nothing, so it is right after a restore too.
class VariableHandle {
public:
    /// Whether it names a variable at all.
    explicit operator bool() const { return !key.IsEmpty(); }
    const VariableKey& Key() const { return key; }
    /// Null when the variable is not declared.
    VariableBase* Body() const { return key.Find(); }
    /// Whether the variable was ever written.
    bool Saved() const;
    /// Its text; empty when it is not declared.
    std::string ToString() const;

    void Read(const engine::Json& json, engine::ReadContext& context);

protected:
    VariableHandle(VariableKey key, VariableType type) : key(std::move(key)), type(type) {}
    /// A path that is written in the code is checked by validation, like one that is written in content.
    VariableHandle(const char* path, VariableType type);

    /// Logs an error when the variable is not declared.
    VariableBase* BodyForWriting() const;
    /// One more than the count, or the count itself, with a warning, when one more would not fit an int.
    int OneMore(int count) const;

private:
    VariableKey key;
    VariableType type;
};

/// A typed handle on one saved variable: a constant at namespace scope, or a described field that content
/// writes as "Collection:Name".
///
///     const PersistentVariable<int> level("User:Level");
///     level.SetValue(level.Value() + 1);
template <class T>
class PersistentVariable : public VariableHandle {
public:
    PersistentVariable() : PersistentVariable(VariableKey()) {}
    explicit PersistentVariable(const char* path) : VariableHandle(path, variableTypeOf<T>) {}
    /// The default is only read when no such variable is declared.
    explicit PersistentVariable(VariableKey key, T defaultValue = {})
        : VariableHandle(std::move(key), variableTypeOf<T>), defaultValue(std::move(defaultValue)) {}

    T Value() const { return SaveManager::GetPersistentVariable<T>(Key(), defaultValue); }
    void SetValue(const T& value) const {
        if (BodyForWriting()) {
            SaveManager::SetPersistentVariable(Key(), value);
        }
    }
    /// Counts one more, such as one more quest finished: a save that someone set to the largest int stays
    /// there, rather than wrap round to a debt.
    void Increment() const
        requires std::same_as<T, int>
    {
        SetValue(OneMore(Value()));
    }

    /// Handles are equal when their values are.
    bool operator==(const PersistentVariable& other) const { return Value() == other.Value(); }
    bool operator==(const T& value) const { return Value() == value; }

private:
    T defaultValue{};
};

} // namespace trovelle

template <std::derived_from<trovelle::VariableHandle> T>
struct engine::Codec<T> {
    static void Read(T& handle, const Json& json, ReadContext& context) { handle.Read(json, context); }
    static Json Write(const T& handle) { return handle.Key().ToString(); }
};
