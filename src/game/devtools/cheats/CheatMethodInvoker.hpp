#pragma once

#include "game/devtools/cheats/CheatDefinition.hpp"

namespace trovelle {

/// A cheat class as it was found among the described types.
struct CheatClass {
    std::string name;
    CheatClassAttribute attribute;
    std::vector<CheatMethod> methods;
};

/// Finds cheat classes and methods. GUIDs may be in either case.
namespace CheatSystemUtility {

/// In the order of their names.
std::vector<CheatClass> GetAllCheatClasses();
std::optional<CheatClass> GetClassByGuid(std::string_view guid);
std::optional<CheatMethod> GetMethodInfoByGuid(const CheatClass& owner, std::string_view guid);

} // namespace CheatSystemUtility

/// Lists the cheat methods, and calls them from records.
namespace CheatMethodInvoker {

std::vector<CheatMethodInfo> GetAllCheatMethods();
CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& method, const std::vector<CheatValue>& arguments);
/// An unknown method does nothing, and an argument that cannot be parsed is logged and passed as zero (an
/// empty text, false, the minimum date). Throws, calling nothing, for arguments of the wrong number or type.
void Invoke(const CheatMethodInvokeInfo& call);
/// Whether the call is of a method that asks the testers' service for something.
bool Sends(const CheatMethodInvokeInfo& call);

} // namespace CheatMethodInvoker

} // namespace trovelle
