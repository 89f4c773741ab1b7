/*
 * Gives the cheat records their field names and turns argument values into type names and back. A
 * value's place in the CheatValue variant decides its name, and parsing picks the reading whose
 * name matches the one in the record, so both directions rest on the same table.
 */
#include "game/devtools/cheats/CheatMethodInfo.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"

namespace trovelle {

DESCRIBE(CheatMethodInfo::ParameterInfo) {
    type.Field("internalType", &ParameterInfo::internalType);
    type.Field("type", &ParameterInfo::type);
    type.Field("name", &ParameterInfo::name);
    type.Field("hasDefaultValue", &ParameterInfo::hasDefaultValue);
    type.Field("defaultValue", &ParameterInfo::defaultValue);
}

DESCRIBE(CheatMethodInfo) {
    type.Field("classGUID", &CheatMethodInfo::classGUID);
    type.Field("className", &CheatMethodInfo::className);
    type.Field("classDescription", &CheatMethodInfo::classDescription);
    type.Field("methodGUID", &CheatMethodInfo::methodGUID);
    type.Field("methodName", &CheatMethodInfo::methodName);
    type.Field("methodDescription", &CheatMethodInfo::methodDescription);
    type.Field("isInternal", &CheatMethodInfo::isInternal);
    type.Field("parameters", &CheatMethodInfo::parameters);
}

// GetValue is worked out from these two texts on demand, so the parsed value is no field of its
// own.
DESCRIBE(CheatMethodInvokeInfo::ParameterInfo) {
    type.Field("type", &ParameterInfo::type);
    type.Field("value", &ParameterInfo::value);
}

DESCRIBE(CheatMethodInvokeInfo) {
    type.Field("classGUID", &CheatMethodInvokeInfo::classGUID);
    type.Field("methodGUID", &CheatMethodInvokeInfo::methodGUID);
    type.Field("parameters", &CheatMethodInvokeInfo::parameters);
}

DESCRIBE(ExportedCheatMethodsData) {
    type.Field("methods", &ExportedCheatMethodsData::methods);
}

DESCRIBE(ImportedCheatMethodsData) {
    type.Field("methods", &ImportedCheatMethodsData::methods);
}

std::string TypeNameOf(const CheatValue& value) {
    // Must follow the order of CheatValue's alternatives: an int has index 3 and so gives "Int32".
    // The assertion checks the count, not the order.
    constexpr const char* names[] = {"String", "Boolean", "Single", "Int32", "Double", "DateTime"};
    static_assert(std::size(names) == std::variant_size_v<CheatValue>);
    return names[value.index()];
}

std::string FullTypeNameOf(const CheatValue& value) {
    return "System." + TypeNameOf(value);
}

std::optional<CheatValue> ParseCheatValue(std::string_view fullTypeName, const std::string& text) {
    // The text is read as every type at once, and a reading that fails stays empty. For
    // "System.Int32" and "7" the string and float readings succeed too, but their names differ, so
    // the int 7 is returned. As the names are distinct, the order here does not affect the result.
    const std::optional<CheatValue> readings[] = {text,
                                                  engine::ParseBool(text),
                                                  engine::ParseFloat(text),
                                                  engine::ParseInt(text),
                                                  engine::ParseDouble(text),
                                                  engine::DateTime::Parse(text)};
    for (const auto& reading : readings) {
        if (reading && FullTypeNameOf(*reading) == fullTypeName) {
            return reading;
        }
    }
    return std::nullopt;
}

} // namespace trovelle
