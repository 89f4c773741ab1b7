/*
 * Turns the locked elements of a compact into placeholders at the start, and reacts as they
 * finish. A placeholder is made from its item's template and receives its element and this
 * manager, which it asks for the room, the layout and the cells of its pieces. When it raises
 * onFinishUnlock, SaveProgress saves the compact and, if that completes it, opens the rewards and
 * sends an analytics event.
 */
#include "game/house/compacts/elements/CompactUnlockablesManager.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/house/compacts/elements/CompactComplatedBFD.hpp"
#include "game/house/compacts/elements/UnlockableElementGrid.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

Ref<PlaceableDecorationItemData> ItemOf(int decorationId) {
    return DecorationItemsDatabase::GetItemByID(decorationId).As<PlaceableDecorationItemData>();
}

} // namespace

DESCRIBE(CompactUnlockablesManager, Component) {
    type.Field("data", &CompactUnlockablesManager::data).Required();
}

void CompactUnlockablesManager::Start() {
    // Noted before a placeholder can finish, so that a compact already complete on entry is not
    // celebrated again.
    wasComplete = data->IsCompactComplated();
    for (const auto& element : data->UnlockableDatas()) {
        // An unlocked element is part of the room's layout.
        if (!element.status->isUnlocked) {
            AddPlaceholder(element);
        }
    }
}

void CompactUnlockablesManager::AddPlaceholder(const trovelle::CompactData::UnlockableData& element) {
    // The item is used unchecked, so the element's id must name a placeable decoration.
    const auto item = ItemOf(element.data.id);
    const auto original = engine::Assets::Require<UnlockableElementGrid>(item->LockedKeyName());
    const auto placeholder = engine::Instantiate(original, GetNode());
    placeholder->GetNode().SetName("Locked_" + item->DataName());
    placeholder->InitData(element, this, item);
    placeholder->onFinishUnlock.Add(this, &CompactUnlockablesManager::SaveProgress);
    unlockablesElements.push_back(placeholder);
}

Ref<RoomLayoutConfig> CompactUnlockablesManager::RoomLayout() const {
    return GetComponent<RoomLayoutConfig>();
}

Ref<EditableRoom> CompactUnlockablesManager::EditableRoom() const {
    return RoomLayout()->EditableRoom();
}

std::vector<Ref<UnlockableElementGrid>> CompactUnlockablesManager::UnlockablesElements() const {
    auto left = unlockablesElements;
    // A placeholder destroys its node when it is done, and its reference then tests as false. Only
    // the copy is filtered.
    std::erase_if(left, [](auto placeholder) { return !placeholder; });
    return left;
}

CellBox CompactUnlockablesManager::GetAreaData(const PlaceableData& record) const {
    const Vec2i size = ItemOf(record.id)->ItemSize();
    // An item of 3 by 1 cells with orientation 1 covers 1 by 3.
    return Footprint(EditableRoom()->CellAt(record.position), GetFlipItem(record) ? Swapped(size) : size);
}

bool CompactUnlockablesManager::GetFlipItem(const PlaceableData& record) {
    return record.orientation % 2 == 1;
}

void CompactUnlockablesManager::SaveProgress() {
    data->SaveProgress();
    // The exchange is reached only when the compact is complete. The first such save finds false
    // and celebrates, and later ones find true.
    if (data->IsCompactComplated() && !std::exchange(wasComplete, true)) {
        Celebrate();
    }
}

void CompactUnlockablesManager::Celebrate() const {
    const auto popup = MirelGameManager::MainHud()->CallModalPopupWithName("CompactComplatedBFD", true);
    popup.As<CompactComplatedBFD>()->InitRewards(*data);
    const auto owned = MirelGameManager::CompactZonesManager()->OwnedCompacts();
    QoAnalytics::Send("Compact_Completed", {{"Player_Level", MirelGameManager::CurrencyController()->Level()},
                                            {"Compact_Name", data->CompactName()},
                                            {"Compacts_owned", static_cast<int>(owned.size())}});
}

} // namespace trovelle
