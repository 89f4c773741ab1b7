#pragma once

#include <optional>
#include <variant>

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// An argument of a cheat method. These are all the types that one may take.
using CheatValue = std::variant<std::string, bool, float, int, double, engine::DateTime>;

/// Such as "Int32". Call records put "System." before it.
std::string TypeNameOf(const CheatValue& value);
std::string FullTypeNameOf(const CheatValue& value);
/// None for an unknown type, or a text that is not of it.
std::optional<CheatValue> ParseCheatValue(std::string_view fullTypeName, const std::string& text);

/// Describes one cheat method, for the QA menu and for export.
struct CheatMethodInfo {
    struct ParameterInfo {
        std::string internalType;
        std::string type;
        std::string name;
        bool hasDefaultValue = false;
        std::optional<std::string> defaultValue;

        DESCRIBED(ParameterInfo);
    };

    std::string classGUID;
    std::string className;
    std::string classDescription;
    std::string methodGUID;
    std::string methodName;
    std::string methodDescription;
    bool isInternal = false;
    std::vector<ParameterInfo> parameters;

    DESCRIBED(CheatMethodInfo);
};

/// A call of a cheat method, as it travels in a cheat text.
struct CheatMethodInvokeInfo {
    struct ParameterInfo {
        std::optional<CheatValue> GetValue() const { return ParseCheatValue(type, value); }

        std::string type;
        std::string value;

        DESCRIBED(ParameterInfo);
    };

    std::string classGUID;
    std::string methodGUID;
    std::vector<ParameterInfo> parameters;

    DESCRIBED(CheatMethodInvokeInfo);
};

/// Every cheat method, as the game writes them out for testers' tools.
struct ExportedCheatMethodsData {
    std::vector<CheatMethodInfo> methods;

    DESCRIBED(ExportedCheatMethodsData);
};

/// The calls of a cheat text, in the order in which they are made.
struct ImportedCheatMethodsData {
    std::vector<CheatMethodInvokeInfo> methods;

    DESCRIBED(ImportedCheatMethodsData);
};

} // namespace trovelle
