// How the decoration manager exchanges the player's room for the version of another house set.

#include "game/house/places/PlayerRoomsController.hpp"
#include "game/house/places/RoomEditLimits.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/transitions/TransitionsManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

constexpr int coveringTransition = 2;
constexpr int revealingTransition = 3;
// A fixed wait for the covering transition, after which the room is emptied.
constexpr double coverSeconds = 2;

} // namespace

// The controller is tested first because the later conditions use it. A set is refused while a
// swap runs, while it is locked, or when the controller has no room for it.
bool DecorationManager::CanSwapTo(Ref<SetInventoryData> set) const {
    if (!playerRoomController) {
        Log::Error("FIRST ACTIVITY NOT SET, FIX THAT!");
        return false;
    }
    return !swap.IsRunning() && set->IsUnlocked() && playerRoomController->RoomOf(set) &&
           !playerRoomController->AskIfDifferentRoom(set);
}

void DecorationManager::SwapSetPopup(Ref<SetInventoryData> set) {
    if (CanSwapTo(set)) {
        MirelGameManager::MainHud()->OpenCofirmationPopup(
            "DecorationPopup_setPurchaseConfirmation_title", "DecorationPopup_setPurchaseDescription",
            "DecorationPopup_setPurchaseAcceptButton", "DecorationPopup_setPurchaseCancelButton",
            {this, [this, set] { SwapSet(set); }}, {}, true);
    }
}

void DecorationManager::SwapSet(Ref<SetInventoryData> set) {
    // Checked again, since things may have changed while the popup was open.
    if (CanSwapTo(set)) {
        swap = Spawn(SwapSetRoutine(set));
    }
}

Task<> DecorationManager::SwapSetRoutine(Ref<SetInventoryData> set) {
    Log::Info("SWAP ROUTINE!");
    const auto curtains = MirelGameManager::MainHud()->Transition();
    curtains->DoTransition(coveringTransition);
    co_await engine::Seconds(coverSeconds);
    playerRoomController->PlayerRoom()->CleanRoom();
    Log::Info("After clean placeables");
    co_await engine::EndOfFrame();
    co_await ActivateNewSet(set);
    // Raised once the new room is current and loaded, but before the reveal starts.
    OnSwapSet.Raise();
    curtains->DoTransition(revealingTransition);
    Log::Info("END OF SWITCH SET");
}

// Takes the old room out of the house, wakes the set's version, loads its layout, and then moves
// the camera and the avatar to it. The old room is removed first, while the controller still
// returns it as the player's room.
Task<> DecorationManager::ActivateNewSet(Ref<SetInventoryData> set) {
    // Only the version in use belongs to the house. One that has woken before does not register itself again.
    RemoveRoomFromHouse(playerRoomController->PlayerRoom());
    playerRoomController->DeactivateAllRooms();
    currentRoom = playerRoomController->ActivateCurrentRoom(set);
    // A room that registers itself on waking would be listed twice by the add alone; removing it
    // first leaves one entry in both cases.
    RemoveRoomFromHouse(currentRoom);
    AddRoomToHouse(currentRoom);
    // The reset comes before the load, so that it cannot undo what was loaded.
    currentRoom->LayoutConfig()->ResetRoom();
    co_await currentRoom->LayoutConfig()->LoadRoom(true);
    currentRoom->RoomLimits()->FocusToRoom();
    ShowGuides(isEditingModeOn);
    if (const auto avatar = MirelGameManager::UserCharactersManager()->PlayerAvatar()) {
        // The avatar still refers to the replaced room, so it is given the new one and placed at
        // its centre.
        avatar->SetCurrentRoom(currentRoom);
        avatar->AvatarData().SetPosition(currentRoom->RoomCenterPos());
    }
}

} // namespace trovelle
