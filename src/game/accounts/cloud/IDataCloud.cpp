#include "game/accounts/cloud/IDataCloud.hpp"

#include "engine/base/Json.hpp"

namespace trovelle {

using engine::Json;

std::string CloudDictionary::ToJson(std::span<IDataCloud* const> parts) {
    Json entries = Json::Array();
    for (const IDataCloud* part : parts) {
        entries.Append(Json::Object({{"Key", part->Key()}, {"Value", part->Serialize()}}));
    }
    return Json::Object({{"keyValueList", entries}}).Dump();
}

void CloudDictionary::FromJson(const std::string& payload, std::span<IDataCloud* const> parts) {
    // An entry for each part: anything of many more values is no payload the game writes, and would be held
    // as a tree many times its size.
    constexpr size_t mostValues = 1'000;
    constexpr int deepest = 6;
    const Json dictionary = Json::ParseBounded(payload, mostValues, deepest);
    const std::vector<Json>& entries = dictionary["keyValueList"].Items();
    for (IDataCloud* part : parts) {
        const auto entry = std::ranges::find_if(
            entries, [part](const Json& each) { return each["Key"] == Json(part->Key()); });
        if (entry != entries.end()) {
            part->Deserialize((*entry)["Value"].AsText());
        }
    }
}

} // namespace trovelle
