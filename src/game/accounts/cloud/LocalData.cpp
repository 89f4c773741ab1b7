/*
 * Turns two configured lists of variable keys into snapshots of the current save: a summary for
 * comparing copies and the avatar's values for upload. Each call looks the variables up again, so
 * nothing is cached between calls.
 */
#include "game/accounts/cloud/LocalData.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/VariableBase.hpp"

namespace trovelle {

// The icon is not described, so it stays out of the uploaded JSON and is empty in a downloaded
// item.
DESCRIBE(CloudItemsData) {
    type.Field("itemGUID", &CloudItemsData::itemGUID);
    type.Field("value", &CloudItemsData::value);
    type.Field("verbalisID", &CloudItemsData::verbalisID);
}

DESCRIBE(CloudAvatarItemData) {
    type.Field("itemGUID", &CloudAvatarItemData::itemGUID);
    type.Field("value", &CloudAvatarItemData::value);
}

DESCRIBE(LocalData::SummaryItem) {
    type.Field("variable", &SummaryItem::variable).Required();
    type.Field("icon", &SummaryItem::icon).Names(engine::AssetKind::Picture);
    type.Field("verbalisID", &SummaryItem::verbalisID).Names(engine::AssetKind::Text);
}

DESCRIBE(LocalData, Component) {
    type.Field("localDatas", &LocalData::localDatas);
    type.Field("avatarDatas", &LocalData::avatarDatas);
}

// Items keep the order of localDatas, which matters because CloudData compares two summaries value
// by value at the same position. A key that finds no variable is skipped, so the result may be
// shorter than the list.
std::vector<CloudItemsData> LocalData::Summary() const {
    std::vector<CloudItemsData> items;
    for (const SummaryItem& item : localDatas) {
        if (const VariableBase* variable = item.variable.Find()) {
            items.push_back({variable->StringIdVariable(), variable->Value(), item.icon, item.verbalisID});
        }
    }
    return items;
}

std::vector<CloudAvatarItemData> LocalData::Avatar() const {
    std::vector<CloudAvatarItemData> items;
    for (const VariableKey& key : avatarDatas) {
        if (const VariableBase* variable = key.Find()) {
            items.push_back({variable->StringIdVariable(), variable->Value()});
        }
    }
    return items;
}

} // namespace trovelle
