/*
 * Finds cheat classes among the described types, lists their methods and calls them from records.
 * A lookup goes from the class GUID to the method GUID and builds the class list anew each time,
 * as no state is kept here. Invoke then turns the record's texts into typed values, checks them
 * against the method's own and makes the call.
 */
#include "game/devtools/cheats/CheatMethodInvoker.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "engine/base/Text.hpp"

namespace trovelle {
namespace {

// Returns a copy, since GetClassByGuid passes a temporary list that a pointer would outlive. If
// two candidates share a GUID, the first one wins.
template <class T>
std::optional<T> WithGuid(const std::vector<T>& candidates, std::string_view guid) {
    const T* found = engine::FirstOrNull(
        candidates, [guid](const T& each) { return engine::EqualsIgnoringCase(each.attribute.guid, guid); });
    return found ? std::optional(*found) : std::nullopt;
}

CheatMethodInfo InfoOf(const CheatClass& owner, const CheatMethod& method) {
    CheatMethodInfo info{.classGUID = owner.attribute.guid,
                         .className = owner.name,
                         .classDescription = owner.attribute.description,
                         .methodGUID = method.attribute.guid,
                         .methodName = method.name,
                         .methodDescription = method.attribute.description,
                         .isInternal = method.attribute.isInternal,
                         .parameters = {}};
    // CheatMethod's constructor gives parameters and zeroArguments the same length, so one index
    // serves both. The zero value supplies the type names: an int parameter gets "System.Int32"
    // and "Int32".
    for (size_t index = 0; index < method.parameters.size(); ++index) {
        const CheatMethod::Parameter& parameter = method.parameters[index];
        const CheatValue& zero = method.zeroArguments[index];
        info.parameters.push_back({FullTypeNameOf(zero), TypeNameOf(zero), parameter.name,
                                   parameter.hasDefaultValue, parameter.defaultValue});
    }
    return info;
}

std::optional<CheatMethod> MethodOf(const CheatMethodInvokeInfo& call) {
    const auto owner = CheatSystemUtility::GetClassByGuid(call.classGUID);
    return owner ? CheatSystemUtility::GetMethodInfoByGuid(*owner, call.methodGUID) : std::nullopt;
}

// Starts from the zero values, so an argument that cannot be read keeps its zero. For an int
// parameter, "System.Int32" with "x" is logged and passes 0, while "System.Single" with "2" parses
// as a float and throws. The type check matters because CheatMethod::Call takes each value out by
// its exact type.
std::vector<CheatValue> GetArgumentObjects(const CheatMethod& method, const CheatMethodInvokeInfo& call) {
    std::vector<CheatValue> values = method.zeroArguments;
    if (call.parameters.size() != values.size()) {
        throw std::invalid_argument(fmt::format("{} takes {} parameters", method.name, values.size()));
    }
    for (size_t index = 0; index < values.size(); ++index) {
        const auto value = call.parameters[index].GetValue();
        if (!value) {
            Log::Error("The value cannot be parsed.");
        } else if (value->index() != values[index].index()) {
            throw std::invalid_argument(
                fmt::format("{} is not a {}", method.parameters[index].name, TypeNameOf(*value)));
        } else {
            values[index] = *value;
        }
    }
    return values;
}

} // namespace

DESCRIBE(CheatDefinition) {}

std::vector<CheatClass> CheatSystemUtility::GetAllCheatClasses() {
    std::vector<CheatClass> classes;
    for (const engine::TypeInfo* type : engine::TypeInfo::All()) {
        if (type->IsA(typeid(CheatDefinition)) && type->CanCreate()) {
            // Held as void, the object may have its CheatDefinition base at another address, so
            // CastTo finds it before the static_cast. The object lives until the end of this turn
            // of the loop; what is kept from it are the attribute and methods, returned by value.
            const std::shared_ptr<void> object = type->CreateShared();
            const auto* definition =
                static_cast<CheatDefinition*>(type->CastTo(typeid(CheatDefinition), object.get()));
            classes.push_back({std::string(type->Name()), definition->Attribute(), definition->Methods()});
        }
    }
    return classes;
}

std::optional<CheatClass> CheatSystemUtility::GetClassByGuid(std::string_view guid) {
    return WithGuid(GetAllCheatClasses(), guid);
}

std::optional<CheatMethod> CheatSystemUtility::GetMethodInfoByGuid(const CheatClass& owner,
                                                                   std::string_view guid) {
    return WithGuid(owner.methods, guid);
}

std::vector<CheatMethodInfo> CheatMethodInvoker::GetAllCheatMethods() {
    std::vector<CheatMethodInfo> methods;
    for (const CheatClass& owner : CheatSystemUtility::GetAllCheatClasses()) {
        for (const CheatMethod& method : owner.methods) {
            methods.push_back(InfoOf(owner, method));
        }
    }
    return methods;
}

// Does not compare the arguments with the method's parameters; that happens when the record is
// invoked. An int 7 becomes "System.Int32" and "7", the form that ParseCheatValue reads back.
CheatMethodInvokeInfo CheatMethodInvoker::GetInvokeInfo(const CheatMethodInfo& method,
                                                        const std::vector<CheatValue>& arguments) {
    CheatMethodInvokeInfo call{method.classGUID, method.methodGUID, {}};
    for (const CheatValue& argument : arguments) {
        const auto asText = [](const auto& value) { return engine::FormatValue(value); };
        call.parameters.push_back({FullTypeNameOf(argument), std::visit(asText, argument)});
    }
    return call;
}

void CheatMethodInvoker::Invoke(const CheatMethodInvokeInfo& call) {
    if (const auto method = MethodOf(call)) {
        // The arguments are complete before the function is entered, so a wrong count or type
        // throws with nothing called. What the function itself throws goes on to the caller.
        method->call(GetArgumentObjects(*method, call));
    }
}

// An unknown method counts as not sending, so CheatRequests admits its call and Invoke then does
// nothing.
bool CheatMethodInvoker::Sends(const CheatMethodInvokeInfo& call) {
    const auto method = MethodOf(call);
    return method && method->sends;
}

} // namespace trovelle
