#pragma once

#include <array>
#include <span>

#include "engine/base/Codec.hpp"
#include "engine/scene/Event.hpp"

namespace engine {

/// A call that content wrote down: "@Lamp:Lamp.Toggle", or {"call": "@Hint:Node.SetActive", "args": [false]}.
/// Before the colon stands a node of the template or the path of an asset; a static method needs neither.
class AuthoredCall {
public:
    /// A value that the caller offers to a method for which content gave no arguments.
    struct Argument {
        const std::type_info* type;
        void* value;
    };

    void Read(const Json& json, ReadContext& context);
    void CopyFrom(const AuthoredCall& other, const CloneMap& clones);
    /// Does nothing when the target is gone.
    void Invoke(std::span<const Argument> offered = {}) const;

private:
    std::vector<void*> ArgumentsFrom(std::span<const Argument> offered) const;

    Handle target;
    const MethodInfo* method = nullptr;
    std::vector<std::shared_ptr<void>> arguments;
};

template <>
struct Codec<AuthoredCall> {
    static void Read(AuthoredCall& call, const Json& json, ReadContext& context) { call.Read(json, context); }
    static Json Write(const AuthoredCall&) { return {}; }
    static void Copy(AuthoredCall& to, const AuthoredCall& from, const CloneMap& clones) {
        to.CopyFrom(from, clones);
    }
};

/// An event that is also a described field: content's calls run first, and Clear leaves them alone.
template <class... Args>
class AuthoredEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        const std::array<AuthoredCall::Argument, sizeof...(Args)> offered = {
            AuthoredCall::Argument{&typeid(Args), const_cast<void*>(static_cast<const void*>(&args))}...};
        for (const AuthoredCall& call : authored) {
            Guarded("An authored call", [&] { call.Invoke(offered); });
        }
        Event<Args...>::Raise(args...);
    }
    bool IsHeard() const { return !authored.empty() || Event<Args...>::IsHeard(); }

    std::vector<AuthoredCall> authored;
};

template <class... Args>
struct Codec<AuthoredEvent<Args...>> {
    using Calls = Codec<std::vector<AuthoredCall>>;

    static void Read(AuthoredEvent<Args...>& event, const Json& json, ReadContext& context) {
        Calls::Read(event.authored, json, context);
    }
    static Json Write(const AuthoredEvent<Args...>&) { return {}; }
    static void Copy(AuthoredEvent<Args...>& to, const AuthoredEvent<Args...>& from, const CloneMap& clones) {
        Calls::Copy(to.authored, from.authored, clones);
    }
};

} // namespace engine
