/*
 * Turns a call written in content into a target, a method and a list of arguments, and makes that
 * call later. Reading resolves the text once through the type descriptions, so a bad target or
 * method name fails while loading and not when the event is raised. Cloning points the target at
 * the copy and builds new arguments. Invoking takes the stored arguments first and falls back on
 * what the caller offers.
 */
#include "engine/scene/AuthoredEvent.hpp"

#include "engine/scene/Object.hpp"
#include "engine/scene/RefCodec.hpp"

namespace engine {

void AuthoredCall::Read(const Json& json, ReadContext& context) {
    const std::string& text = json.IsObject() ? json["call"].AsText() : json.AsText();
    // The last dot splits the text: "@Lamp:Lamp.Toggle" gives the reference "@Lamp:Lamp" and the
    // method "Toggle".
    const size_t dot = text.rfind('.');
    if (dot == text.npos) {
        throw JsonError(fmt::format("\"{}\" is not of the form target:Type.Method", text));
    }
    const std::string reference = text.substr(0, dot);
    const std::string methodName = text.substr(dot + 1);

    // A plain type name leaves the target empty, and then only a static method is accepted below.
    const TypeInfo* type = TypeInfo::Find(reference);
    if (!type) {
        target = Handle(&context.Resolve(reference, kindOf<Object>));
        type = &target.GetObject()->GetTypeInfo();
    }
    method = type->FindMethod(methodName);
    if (!method || (!target && !method->isStatic)) {
        throw JsonError(
            fmt::format("{} has no {}method \"{}\"", type->Name(), target ? "" : "static ", methodName));
    }

    const auto& given = json["args"].Items();
    // An empty list passes even if the method has parameters, since the caller may offer the
    // values at the call.
    if (!given.empty() && given.size() != method->parameters.size()) {
        throw JsonError(fmt::format("{} takes {} arguments", text, method->parameters.size()));
    }
    for (size_t index = 0; index < given.size(); ++index) {
        const ParameterInfo& parameter = method->parameters[index];
        arguments.push_back(parameter.create());
        context.ReadAt("args", *parameter.valueType, arguments.back().get(), given[index]);
    }
}

void AuthoredCall::CopyFrom(const AuthoredCall& other, const CloneMap& clones) {
    target = clones.Remap(other.target);
    method = other.method;
    // The loop only appends, so what an earlier read or copy left here has to go first.
    arguments.clear();
    for (size_t index = 0; index < other.arguments.size(); ++index) {
        const ParameterInfo& parameter = method->parameters[index];
        arguments.push_back(parameter.create());
        parameter.valueType->copy(arguments.back().get(), other.arguments[index].get(), clones);
    }
}

void AuthoredCall::Invoke(std::span<const Argument> offered) const {
    if (!method) {
        return;
    }
    if (method->isStatic) {
        method->invoke(nullptr, ArgumentsFrom(offered));
    } else if (Object* object = target.GetObject()) {
        // The method may belong to a base type, so the address of the whole object is shifted to
        // that part of it.
        void* owner = object->GetTypeInfo().CastTo(*method->ownerType, dynamic_cast<void*>(object));
        method->invoke(owner, ArgumentsFrom(offered));
    }
}

std::vector<void*> AuthoredCall::ArgumentsFrom(std::span<const Argument> offered) const {
    std::vector<void*> values;
    // The pointers are borrowed from the stored arguments or from the caller. Offered values match
    // by position and exact type, and surplus ones are ignored: two parameters with one matching
    // offer fill the first and throw at the second.
    for (size_t index = 0; index < method->parameters.size(); ++index) {
        if (index < arguments.size()) {
            values.push_back(arguments[index].get());
        } else if (index < offered.size() &&
                   *offered[index].type == method->parameters[index].valueType->id) {
            values.push_back(offered[index].value);
        } else {
            throw std::runtime_error(fmt::format("{} needs \"args\"", method->name));
        }
    }
    return values;
}

} // namespace engine
