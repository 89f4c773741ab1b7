/*
 * Two flowchart commands that open a room for decorating and hold the block until the player is
 * done. OpenChooseFurniture offers a task's options and grants the one that was chosen;
 * OpenEditRoom offers a list, a bought item or the pieces of a restored area, and is a condition
 * whose branch depends on the outcome. Both work out the offer first, then open the room, then the
 * popup, and finish in OnEndDeco. If the offer is empty or the room does not open, they go on at
 * once. While pieces are not yet owned, the room's layout is locked against saving.
 */
#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/flowchart/Condition.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/house/places/RoomEditLimits.hpp"
#include "game/house/screens/ChooseFurniturePopup.hpp"
#include "game/house/screens/EditRoomPopup.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/errands/NeighborTask_ChooseFurniture.hpp"

namespace trovelle {
namespace {

using Offer = std::vector<MenuDecoItem>;

// What the player places for a neighbour is in use from then on, so it must also be owned.
void Grant(const MenuDecoItem& entry) {
    // An id that the inventory does not know is passed over. Otherwise the entry's Count is added,
    // so a Count of 3 gives three.
    if (const auto item = InventoryDatabase::GetItemByID(entry.ID)) {
        item->AddAmount(entry.Count);
    }
}

// With 2 owned and 2 placed the answer is yes; with 3 owned and 2 placed one is left to place, so
// it is no. With none placed it is no, whatever is owned, and the inventory is not asked.
bool AllCopiesArePlaced(int inventoryID) {
    const auto decoration = DecorationItemsDatabase::GetItemByInventoryID(inventoryID);
    const int placed = decoration ? DecorationManager::Instance()->SpawnedItemsOnHouse(*decoration) : 0;
    return placed > 0 && InventoryDatabase::GetItemByID(inventoryID)->GetAmount() <= placed;
}

} // namespace

/// Lets the player place one of a task's few pieces in a room, and gives them that piece.
class OpenChooseFurniture : public engine::Command {
    void OnEnter() override;
    Offer Options() const;
    void OnEndDeco(Ref<EditableRoom> room, int selectedOption);

    std::string roomID;
    bool useCurrentRoom = false;
    bool useHouse = false;
    engine::TextSource neighbordID;
    engine::TextSource taskID;

    // Kept from OnEnter until the popup is done, because the selected option is an index into this
    // very list. Drawing the random options again could give another piece than the one shown.
    Offer currentMenuItems;

    DESCRIBED(OpenChooseFurniture);
};

DESCRIBE(OpenChooseFurniture, engine::Command) {
    type.Field("roomID", &OpenChooseFurniture::roomID);
    type.Field("useCurrentRoom", &OpenChooseFurniture::useCurrentRoom);
    type.Field("useHouse", &OpenChooseFurniture::useHouse);
    type.Field("neighbordID", &OpenChooseFurniture::neighbordID);
    type.Field("taskID", &OpenChooseFurniture::taskID);
}

void OpenChooseFurniture::OnEnter() {
    const auto decoration = DecorationManager::Instance();
    const auto mainRoom = useCurrentRoom ? decoration->PlayerRoom() : nullptr;
    // Without a player room, the command falls back on roomID even if useCurrentRoom is set.
    const std::string id = mainRoom ? mainRoom->LayoutConfig()->RoomID() : roomID;
    currentMenuItems = Options();
    // The offer is checked first, so that no room is opened when there is nothing to choose.
    const auto room = currentMenuItems.empty() ? nullptr : decoration->OpenEditLockRoom(id, useHouse);
    if (!room) {
        Continue();
        return;
    }
    const auto popup = MirelGameManager::MainHud()->OpenChooseFurniture().As<ChooseFurniturePopup>();
    popup->InitChooseFurniture(room, currentMenuItems, false);
    // The layout stays locked while the player tries out pieces that they do not own yet.
    // OnEndDeco lifts the lock.
    room->LayoutConfig()->ToggleLockSave(true);
    popup->onEndDeco.Add(this, [this, room, popup] { OnEndDeco(room, popup->SelectedOption()); });
}

Offer OpenChooseFurniture::Options() const {
    const auto task = MirelGameManager::NeighborTaskManager()
                          ->GetTaskData(taskID.Value())
                          .As<NeighborTask_ChooseFurniture>();
    if (!task) {
        Log::Error("{} is no task to choose furniture", taskID.Value());
        return {};
    }
    Offer offer;
    for (const std::string& id : task->GetRandomOptionsByNeighbor(neighbordID.Value())) {
        // An id that is not a number stays in the offer as 0, so the positions still match the
        // task's options.
        offer.push_back({.ID = engine::ParseInt(id).value_or(0), .Count = 1});
    }
    return offer;
}

void OpenChooseFurniture::OnEndDeco(Ref<EditableRoom> room, int selectedOption) {
    MirelGameManager::CameraController()->ResetMainConfinder();
    // The lock has to come off before the save that follows, which is what records the placed
    // piece.
    room->LayoutConfig()->ToggleLockSave(false);
    room->LayoutConfig()->SavePlaceables();
    // A negative option means that nothing was chosen, and then nothing is granted.
    if (selectedOption >= 0) {
        Grant(currentMenuItems.at(selectedOption));
    }
    Continue();
}

/// Lets the player decorate a room from an offer. Its branch runs once they have.
class OpenEditRoom : public engine::Condition {
    void OnEnter() override;
    bool EvaluateCondition() override { return endDecorate; }
    Offer ItemsOffered() const;
    bool OpenScreen();
    void OnEndDeco(Ref<EditableRoom> room);

    engine::TextSource roomID;
    Offer menuItems;
    engine::TextSource neighbordID;
    /// Offers the piece that the neighbour's task asked the player to buy, in a room of the house: the main
    /// one, unless roomID names another.
    bool useTaskBuy = false;
    /// Offers the pieces of the level that the compact's area roomID is at, and gives them to the player.
    bool IsRestoreDeco = false;
    bool levelUp = false;
    engine::TextSource compactDataID;

    Offer currentMenuItems;
    bool endDecorate = false;

    DESCRIBED(OpenEditRoom);
};

DESCRIBE(OpenEditRoom, engine::Condition) {
    type.Field("roomID", &OpenEditRoom::roomID);
    type.Field("menuItems", &OpenEditRoom::menuItems);
    type.Field("neighbordID", &OpenEditRoom::neighbordID);
    type.Field("useTaskBuy", &OpenEditRoom::useTaskBuy);
    type.Field("IsRestoreDeco", &OpenEditRoom::IsRestoreDeco);
    type.Field("levelUp", &OpenEditRoom::levelUp);
    type.Field("compactDataID", &OpenEditRoom::compactDataID);
}

void OpenEditRoom::OnEnter() {
    currentMenuItems = ItemsOffered();
    const bool hasOffer = !currentMenuItems.empty();
    // A bought item that is already fully placed leaves the player nothing to do, so the branch
    // runs without the screen. The task's offer has a single entry, which is why the front one is
    // enough. The assignment also clears the result of an earlier run.
    endDecorate = hasOffer && useTaskBuy && AllCopiesArePlaced(currentMenuItems.front().ID);
    // These cases finish at once, with the branch running just in the first. If the screen opens,
    // OnEndDeco evaluates the condition later.
    if (endDecorate || !hasOffer || !OpenScreen()) {
        EvaluateAndContinue();
    }
}

Offer OpenEditRoom::ItemsOffered() const {
    // Restoring comes before the other sources: with IsRestoreDeco set, neither the task nor
    // menuItems is looked at. A level without pieces gives an empty offer.
    if (IsRestoreDeco) {
        const Offer* offer = MirelGameManager::CompactZonesManager()->GetRestoreDecosByLevel(
            compactDataID.Value(), roomID.Value());
        return offer ? *offer : Offer();
    }
    if (useTaskBuy) {
        const auto task =
            MirelGameManager::NeighborTaskManager()->GetTrackerTaskFromNeighbor(neighbordID.Value());
        if (!task) {
            Log::Error("FAIL TO OBTAIN TASK BY NEIGHBOR {}", neighbordID.Value());
            return {};
        }
        // No Count is given here; the entry is marked to go by the inventory, since the player has
        // bought the item already.
        return {{.ID = task->RequestedItem, .useInventoryCount = true}};
    }
    return menuItems;
}

bool OpenEditRoom::OpenScreen() {
    const auto decoration = DecorationManager::Instance();
    // The player's main room is used just for a task's item with no room named. In other cases
    // roomID decides.
    const auto mainRoom = useTaskBuy && roomID.Value().empty() ? decoration->PlayerRoom() : nullptr;
    const auto room = decoration->OpenEditLockRoom(
        mainRoom ? mainRoom->LayoutConfig()->RoomID() : roomID.Value(), useTaskBuy);
    // Returning false makes OnEnter evaluate at once, with endDecorate still false.
    if (!room) {
        return false;
    }
    const auto popup = MirelGameManager::MainHud()->OpenEditRoomPopup().As<EditRoomPopup>();
    popup->SetCurrentRoom(room);
    popup->FillItemsLists(currentMenuItems, useTaskBuy);
    popup->SetOwnerTitle(neighbordID.Value());
    // A layout must not be saved with pieces that the player has yet to be given.
    room->LayoutConfig()->ToggleLockSave(IsRestoreDeco);
    popup->onEndDeco.Add(this, [this, room] { OnEndDeco(room); });
    return true;
}

void OpenEditRoom::OnEndDeco(Ref<EditableRoom> room) {
    // Set before the evaluation at the end, which reads it to decide on the branch.
    endDecorate = true;
    room->RoomLimits()->ReleaseView();
    // Pieces are granted for a restored area alone. The layout is unlocked, saved, and then the
    // pieces are added from the list stored in OnEnter, so the player gets what was offered even
    // though the area may move up a level afterwards.
    if (IsRestoreDeco) {
        room->LayoutConfig()->ToggleLockSave(false);
        room->LayoutConfig()->SavePlaceables();
        std::ranges::for_each(currentMenuItems, Grant);
        // Has an effect just together with IsRestoreDeco. The level rises after the grant, so the
        // next visit looks up its offer by the new level.
        if (levelUp) {
            MirelGameManager::CompactZonesManager()->RestoreDecoLevelup(compactDataID.Value(),
                                                                        roomID.Value());
        }
    }
    EvaluateAndContinue();
}

} // namespace trovelle
