#pragma once

#include <utility>

#include "engine/base/Codec.hpp"
#include "engine/base/Described.hpp"
#include "engine/base/TypeInfo.hpp"

/// Lists a type's fields and bindable methods, once, in its .cpp. A second argument names its described base.
///
///     DESCRIBE(Lamp, engine::Component) {
///         type.Field("light", &Lamp::light).Required();
///         type.Method("Toggle", &Lamp::Toggle);
///     }
#define DESCRIBE(T, ...)                                               \
    [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(described) = \
        ::engine::TypeBuilder<T>::Register<__VA_ARGS__>(#T);           \
    void T::Describe([[maybe_unused]] ::engine::TypeBuilder<T>& type)

#define ENGINE_UNIQUE_NAME(stem) ENGINE_JOIN(stem, __LINE__)
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_JOIN_EXPANDED(a, b) a##b

namespace engine {

/// The `type` inside a DESCRIBE.
template <class T>
class TypeBuilder {
public:
    template <class Base = void>
    static bool Register(std::string_view name) {
        TypeInfo::Registration registration{.name = name, .id = &typeid(T)};
        registration.describe = [](TypeInfo& info) {
            TypeBuilder builder(info);
            T::Describe(builder);
        };
        if constexpr (!std::is_void_v<Base>) {
            registration.baseId = &typeid(Base);
            registration.toBase = [](void* object) -> void* {
                return static_cast<Base*>(static_cast<T*>(object));
            };
        }
        if constexpr (std::is_default_constructible_v<T>) {
            registration.create = []() -> void* { return new T(); };
            registration.destroy = [](void* object) { delete static_cast<T*>(object); };
        }
        return TypeInfo::Register(registration);
    }

    template <class Value, class Owner>
    FieldInfo& Field(std::string_view name, Value Owner::* member) {
        FieldInfo field;
        field.name = name;
        field.valueType = &valueTypeOf<Value>;
        field.member = reinterpret_cast<FieldInfo::ErasedMember>(static_cast<Value T::*>(member));
        field.access = &Access<Value>;
        if constexpr (NamedEnum<Value>) {
            field.members = &EnumInfoOf(Value{});
        }
        return info.AddField(field);
    }

    template <class Result, class Owner, class... Args>
    void Method(std::string_view name, Result (Owner::*method)(Args...)) {
        AddMethod<Args...>(name, false, method, std::index_sequence_for<Args...>());
    }

    template <class Result, class Owner, class... Args>
    void Method(std::string_view name, Result (Owner::*method)(Args...) const) {
        AddMethod<Args...>(name, false, method, std::index_sequence_for<Args...>());
    }

    template <class Result, class... Args>
    void Method(std::string_view name, Result (*function)(Args...)) {
        AddMethod<Args...>(name, true, function, std::index_sequence_for<Args...>());
    }

private:
    // A view has nothing to keep an authored argument in.
    template <class Arg>
    using Stored = std::conditional_t<std::is_same_v<std::decay_t<Arg>, std::string_view>, std::string,
                                      std::decay_t<Arg>>;

    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    template <class Value>
    static void* Access(void* owner, FieldInfo::ErasedMember member) {
        return &(static_cast<T*>(owner)->*reinterpret_cast<Value T::*>(member));
    }

    template <class Value>
    static std::shared_ptr<void> CreateArgument() {
        return std::make_shared<Value>();
    }

    template <class... Args, class Function, size_t... index>
    void AddMethod(std::string_view name, bool isStatic, Function function, std::index_sequence<index...>) {
        auto invoke = [function]([[maybe_unused]] void* owner,
                                 [[maybe_unused]] std::span<void* const> values) {
            if constexpr (std::is_member_pointer_v<Function>) {
                (static_cast<T*>(owner)->*function)(*static_cast<Stored<Args>*>(values[index])...);
            } else {
                function(*static_cast<Stored<Args>*>(values[index])...);
            }
        };
        info.AddMethod({name,
                        {ParameterInfo{&valueTypeOf<Stored<Args>>, &CreateArgument<Stored<Args>>}...},
                        isStatic,
                        invoke});
    }

    TypeInfo& info;
};

} // namespace engine
