/*
 * Compares two saves and writes the differences as JSON, grouped by collection. CompareSaves
 * indexes the first save by variable id, then walks the second and looks each entry up, with the
 * game's own variables supplying names and defaults. ComparisonText takes those groups and keeps
 * their order.
 */
#include "game/devtools/snapshots/SnapComparison.hpp"

#include "engine/base/Search.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/core/save/UserVariableBase.hpp"

namespace trovelle {

using engine::Json;

std::vector<snapComparison> CompareSaves(const std::string& first, const std::string& second) {
    std::map<engine::Guid, std::optional<std::string>> firstValues;
    for (const UserVariableBase& entry : ReadSaveList(first)) {
        firstValues[entry.idVariable] = entry.value;
    }

    std::vector<snapComparison> groups;
    for (const UserVariableBase& entry : ReadSaveList(second)) {
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(entry.idVariable);
        // An id that the game does not know has no name, collection or default to show, so it is
        // passed over.
        if (!variable) {
            continue;
        }
        // A variable absent from the first save gets an empty entry from the lookup and so reads
        // as its default, just like one without a value. With a default of "0", a "0" in the
        // second save is no difference, while a "5" gives the pair "0" and "5".
        const varList difference{variable->StringIdVariable(), variable->NameVariable(),
                                 firstValues[entry.idVariable].value_or(variable->DefaultValue()),
                                 entry.value.value_or(variable->DefaultValue())};
        if (difference.val1 == difference.val2) {
            continue;
        }
        const std::string& collection = variable->NameCollection();
        // Groups stand in the order in which their first difference turns up.
        if (auto* group = engine::FirstOrNull(
                groups, [&](const auto& each) { return each.collection == collection; })) {
            group->variables.push_back(difference);
        } else {
            groups.push_back({collection, {difference}});
        }
    }
    return groups;
}

std::string ComparisonText(const std::vector<snapComparison>& groups) {
    Json list = Json::Array();
    for (const snapComparison& group : groups) {
        Json variables = Json::Array();
        for (const varList& each : group.variables) {
            // The override starts as null and both inclusion flags as true, whatever the
            // difference is.
            variables.Append(Json::Object({{"idVar", each.idVar},
                                           {"name", each.name},
                                           {"val1", each.val1},
                                           {"val2", each.val2},
                                           {"overValue", Json()},
                                           {"included", true}}));
        }
        list.Append(Json::Object(
            {{"collection", group.collection}, {"variables", variables}, {"GroupIncluded", true}}));
    }
    // Without any groups this is an empty array.
    return list.Dump();
}

} // namespace trovelle
