#include "game/accounts/screens/CloudDifferenceManager.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "game/accounts/cloud/CloudManager.hpp"
#include "game/accounts/screens/ItemDifferenceView.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(CloudDifferenceManager, Component) {
    type.Field("row", &CloudDifferenceManager::row).Required();
    type.Field("localDifferenceParent", &CloudDifferenceManager::localDifferenceParent).Required();
    type.Field("cloudDifferenceParent", &CloudDifferenceManager::cloudDifferenceParent).Required();
    type.Method("KeepCloudSave", &CloudDifferenceManager::KeepCloudSave);
    type.Method("KeepLocalSave", &CloudDifferenceManager::KeepLocalSave);
}

void CloudDifferenceManager::ShowConflictsResolver(const CloudData& cloudData) {
    SetActive(true);
    std::vector<CloudItemsData> items = LocalData::Instance()->Summary();
    ItemDifferenceView::Fill(localDifferenceParent, row, items);

    items.resize(std::min(items.size(), cloudData.cloudDatas.size()));
    for (size_t index = 0; index < items.size(); ++index) {
        items[index].value = cloudData.cloudDatas[index].value;
    }
    ItemDifferenceView::Fill(cloudDifferenceParent, row, items);
}

void CloudDifferenceManager::KeepCloudSave() {
    switch (CloudManager::Instance()->KeepCloudData()) {
        case RestoreResult::Restarting:
            return;
        case RestoreResult::Unreadable:
            return engine::Dialogs::Toast(Localization::Get("Account_Damaged"),
                                          engine::Dialogs::ToastLength::Long);
        case RestoreResult::WouldBeWiped:
            return engine::Dialogs::Toast(Localization::Get("Account_TooOld"),
                                          engine::Dialogs::ToastLength::Long);
    }
}

void CloudDifferenceManager::KeepLocalSave() {
    CloudManager::Instance()->KeepLocalData();
    OnUpdateSave->Raise();
}

} // namespace trovelle
