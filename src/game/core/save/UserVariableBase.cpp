#include "game/core/save/UserVariableBase.hpp"

#include "engine/base/Json.hpp"
#include "engine/base/Text.hpp"

namespace trovelle {
namespace {

using engine::Json;

UserVariableBase ReadEntry(const Json& entry) {
    const std::string& idText = StoredMember(entry, "IdVariable").AsText();
    const auto id = engine::Guid::Parse(idText);
    if (!id) {
        throw engine::JsonError(fmt::format("\"{}\" is not a GUID", idText));
    }
    const Json& value = StoredMember(entry, "value");
    return {*id, value.IsNull() ? std::nullopt : std::optional(value.AsText())};
}

} // namespace

std::string WriteSaveList(const std::vector<UserVariableBase>& entries) {
    Json list = Json::Array();
    for (const auto& [id, value] : entries) {
        list.Append(Json::Object({{"value", value ? Json(*value) : Json()}, {"IdVariable", id.ToString()}}));
    }
    return list.Dump();
}

std::vector<UserVariableBase> ReadSaveList(std::string_view text) {
    const Json list = engine::IsBlank(text) ? Json() : Json::Parse(text);
    std::vector<UserVariableBase> entries;
    for (const Json& entry : list.Items()) {
        entries.push_back(ReadEntry(entry));
    }
    return entries;
}

const Json& StoredMember(const Json& object, std::string_view name) {
    if (const Json* exact = object.Find(name)) {
        return *exact;
    }
    for (const auto& [key, value] : object.Members()) {
        if (engine::EqualsIgnoringCase(key, name)) {
            return value;
        }
    }
    return object[name];
}

} // namespace trovelle
