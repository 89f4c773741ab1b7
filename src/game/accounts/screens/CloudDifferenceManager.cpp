#include "game/accounts/screens/CloudDifferenceManager.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "game/accounts/cloud/CloudManager.hpp"
#include "game/accounts/screens/ItemDifferenceView.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

/// The cloud's copy is being judged; a second tap meanwhile would judge it twice.
Global<bool> keepingCloudSave;

void ReportRefusal(RestoreResult result) {
    switch (result) {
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

// A copy of megabytes takes seconds to judge. The curtain falls meanwhile, with the loading words, and takes
// the touches, so that nothing is played on a save about to be replaced; it stays down for the restart.
Task<> KeepingCloudSave(Ref<MainHudController> hud) {
    hud->TurnOnBlockScreen();
    hud->DoTransition(false, true);
    const RestoreResult result = co_await CloudManager::Instance()->KeepCloudData();
    if (result == RestoreResult::Restarting) {
        co_return;
    }
    *keepingCloudSave = false;
    hud->DoTransition(true, true);
    hud->TurnOffBlockScreen();
    ReportRefusal(result);
}

} // namespace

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

// The judging is the HUD's, which lasts until the restart, so that a screen closed meanwhile leaves no
// curtain down for good.
void CloudDifferenceManager::KeepCloudSave() {
    if (!std::exchange(*keepingCloudSave, true)) {
        const Ref<MainHudController> hud = MirelGameManager::MainHud();
        hud->Spawn(KeepingCloudSave(hud));
    }
}

void CloudDifferenceManager::KeepLocalSave() {
    CloudManager::Instance()->KeepLocalData();
    OnUpdateSave->Raise();
}

} // namespace trovelle
