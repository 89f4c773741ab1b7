/*
 * Runs the restoration of one area of a compact, from locked, through a decorating session, to
 * open. A tap that passes the level check starts a coroutine which clears the props, marks the
 * area unlocked and opens the room editor. When the editor reports its end, the room's cells are
 * restored, the furniture is settled on them, the rewards are given and, outside the tutorial,
 * progress is saved. The HUD is taken away at the start and must be given back on each way out.
 * UpdateStatus derives the visible state from the saved status and the player's level, so it is
 * run again after either changes.
 */
#include "game/house/compacts/areas/CompactGridUnlockable.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/Tilemap.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/house/places/RoomEditLimits.hpp"
#include "game/house/screens/EditRoomPopup.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/presentation/sprites/CenteredSpriteNumber.hpp"
#include "game/progression/level/PlayerLevelUI.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

namespace {

constexpr float shrinkSeconds = 0.25f;
// Much shorter than one shrink, so the props go in an overlapping wave: with ten of them the last
// starts about 0.225 seconds after the first, while the first is still shrinking.
constexpr double secondsBetweenProps = 0.025;
constexpr double settleSeconds = 0.15;
constexpr int guideOrder = -10;

// The bounds are a full box and may include gaps, so only cells that hold a tile are kept: a box
// of 3 by 2 with four tiles gives four cells.
std::vector<Vec2i> CellsOf(Ref<engine::Tilemap> map) {
    std::vector<Vec2i> cells;
    for (const Vec3i cell : map->CellBounds().Cells()) {
        if (map->HasTile(cell)) {
            cells.emplace_back(cell);
        }
    }
    return cells;
}

void Poof(const Node& node) {
    MirelGameManager::ParticlesManager()->PlayParticleNotPlaying("VFX_MagicPoof", node.Position());
}

// Undoes what UnlockGrid did to the HUD. A path that ends the restoration without this call would
// leave the player without controls.
void GiveHudBack() {
    MirelGameManager::MainHud()->ToggleHud(true);
    MirelGameManager::MainHud()->EnableInteraction();
}

} // namespace

DESCRIBE(CompactGridUnlockable, TapInteractionBase) {
    using Area = CompactGridUnlockable;
    type.Field("data", &Area::data).Required();
    type.Field("roomLayout", &Area::roomLayout).Required();
    type.Field("Locked", &Area::locked).Required();
    type.Field("Unlocked", &Area::unlocked).Required();
    type.Field("ReadyUnlock", &Area::readyUnlock).Required();
    type.Field("lockItem", &Area::lockItem).Required();
    type.Field("overlayFeedback", &Area::overlayFeedback).Required();
    type.Field("unlockSing", &Area::unlockSing).Required();
    type.Field("collider", &Area::collider).Required();
    type.Field("sortingPlaceables", &Area::sortingPlaceables).Required();
    type.Field("levelText", &Area::levelText).Required();
    type.Field("tileReference", &Area::tileReference).Required();
    type.Field("mainTileMap", &Area::mainTileMap).Required();
    type.Field("lockedElements", &Area::lockedElements);
    type.Field("menuItems", &Area::menuItems);
    type.Field("inventoryUnlocks", &Area::inventoryUnlocks);
    type.Field("isTutorial", &Area::isTutorial);
    type.Field("notChangeArea", &Area::notChangeArea);
    type.Field("tilemapEnabled", &Area::tilemapEnabled);
    type.Field("tilemapHover", &Area::tilemapHover);
}

void CompactGridUnlockable::Validate(engine::Problems& problems) const {
    // Either reference may still be unset here, so both are tested before the area is looked up.
    if (data && roomLayout && !data->FindArea(roomLayout->RoomID())) {
        problems.Add("the compact {} has no area \"{}\"", data->ID(), roomLayout->RoomID());
    }
    // Entries are named by inventory id, the same id by which SaveRestoreProgress hands the items
    // out.
    for (const MenuDecoItem& entry : menuItems) {
        if (!DecorationItemsDatabase::GetItemByInventoryID(entry.ID)) {
            problems.Add("the offered item {} is not a decoration", entry.ID);
        }
    }
}

void CompactGridUnlockable::Start() {
    // The room id of the layout ties this node to its record in the compact. Without a record the
    // area subscribes to nothing, and CanUnlock stays false.
    unlockableData = data->FindArea(roomLayout->RoomID());
    if (!unlockableData) {
        Log::Error("FAILED TO FIND UNLOCKABLE GRID DATA BY ID {}", roomLayout->RoomID());
        return;
    }
    // The lock stays hidden until the tutorial is over. UpdateStatus, called further down, hides
    // it again if the player's level already suffices, so it has to come after this line.
    lockItem->SetActive(!isTutorial && MirelTutorialController::AllBlocksFinished());
    if (!isTutorial && !MirelTutorialController::AllBlocksFinished()) {
        MirelGameManager::TutorialController()->onFinishTutorial.Add(
            this, [this] { lockItem->SetActive(!CanUnlock()); });
    }
    levelText->SetNumber(unlockableData->levelRequired);
    UpdateStatus();

    const auto currencies = MirelGameManager::CurrencyController();
    currencies->AddListener({this, &CompactGridUnlockable::UpdateStatus});
    currencies->onLevelUp.Add(this, &CompactGridUnlockable::UpdateStatus);
    DecorationManager::Instance()->SwitchEditMode.Add(this, &CompactGridUnlockable::OnSwitchEditMode);
}

Ref<EditableRoom> CompactGridUnlockable::EditableRoom() const {
    return roomLayout->EditableRoom();
}

bool CompactGridUnlockable::CanUnlock() const {
    // The required level itself is enough: an area that asks for level 5 opens at 5, not at 6.
    return unlockableData && MirelGameManager::CurrencyController()->Level() >= unlockableData->levelRequired;
}

// Safe to repeat, as it sets everything from the current state. It runs at the start, on currency
// changes, on a level gain and after an unlock.
void CompactGridUnlockable::UpdateStatus() {
    const bool isCleared = IsCleared();
    readyUnlock->SetActive(CanUnlock() && !isTutorial && !isCleared);
    locked->SetActive(!isCleared);
    unlocked->SetActive(isCleared);
    collider->SetEnabled(!isCleared);
    if (isCleared) {
        // A cleared area belongs to the player, and the room's layout is told so on each run,
        // which also covers areas cleared in an earlier session.
        roomLayout->SetOwenrID(playerOwnerId);
        roomLayout->SetAceptableMasking(AceptableMask::Owner);
    }
    // This only ever hides the lock. Showing it is left to Start and to the end of the tutorial.
    if (CanUnlock()) {
        lockItem->SetActive(false);
    }
}

void CompactGridUnlockable::OnDoInteraction() {
    // These two conditions apply to taps only. UnlockGrid does not test them, so a direct call can
    // still open a tutorial area.
    if (!isTutorial && !openingSeq) {
        UnlockGrid();
    }
}

// Raises the player to the required level if need be, but does not set isUnlocked, so the area
// becomes ready to open rather than open. For a player at level 3 and an area that asks for 5, the
// raise from 3 to 5 is celebrated and then set; the old level has to be read before SetLevel
// replaces it.
void CompactGridUnlockable::ForceUnlocked() {
    if (!unlockableData) {
        return;
    }
    if (!CanUnlock()) {
        const auto currencies = MirelGameManager::CurrencyController();
        PlayerLevelUI::CelebrateRaise(currencies->Level(), unlockableData->levelRequired);
        currencies->SetLevel(unlockableData->levelRequired);
    }
    UpdateStatus();
}

void CompactGridUnlockable::UnlockGrid() {
    // The saved status changes only after the props have gone, so isUnlocking is what keeps a
    // second tap during that time from starting another run.
    if (!CanUnlock() || IsCleared() || isUnlocking) {
        return;
    }
    isUnlocking = true;
    unlockableData->available = true;
    MirelGameManager::MainHud()->DisableInteraction();
    MirelGameManager::MainHud()->ToggleHud(false);
    Spawn(Unlocking());
}

Task<> CompactGridUnlockable::Unlocking() {
    for (const auto prop : lockedElements) {
        // Empty entries are skipped and cost no waiting time.
        if (prop) {
            engine::Tween::Scale(*prop, Vec3(0), shrinkSeconds).Eased(engine::Ease::InBack);
            Poof(*prop);
            co_await engine::Seconds(secondsBetweenProps);
        }
    }
    PlaySound("sfx_popup_furniture");
    co_await engine::Seconds(settleSeconds);
    // The status must be set before UpdateStatus, which reads it to swap the locked view for the
    // unlocked one, and before SendRestoredEvent, whose count is meant to include this area.
    unlockableData->status->isUnlocked = true;
    UpdateStatus();
    OpenPlaceFurnitures();
    isUnlocking = false;
    SendRestoredEvent();
}

// Counts unlocked areas over all owned compacts, not just this one: two compacts with 3 and 1
// areas open report 4.
void CompactGridUnlockable::SendRestoredEvent() const {
    const auto owned = MirelGameManager::CompactZonesManager()->OwnedCompacts();
    int areas = 0;
    for (const auto compact : owned) {
        for (const auto& area : compact->GridUnlockables()) {
            areas += area.status->isUnlocked ? 1 : 0;
        }
    }
    QoAnalytics::Send("Area_Restored", {{"Areas_Unlocked", areas},
                                        {"Area_Name", Name()},
                                        {"Compact_Name", data->CompactName()},
                                        {"Player_Level", MirelGameManager::CurrencyController()->Level()},
                                        {"Compacts_Owned", static_cast<int>(owned.size())}});
}

void CompactGridUnlockable::OpenPlaceFurnitures() {
    // If the editor does not open, no end of decorating will follow, so the HUD is returned at
    // once. The area stays unlocked.
    const auto room = DecorationManager::Instance()->OpenEditLockRoom(roomLayout->RoomID(), false);
    if (!room) {
        GiveHudBack();
        return;
    }
    roomLayout->ToggleLockSave(true);
    if (!notChangeArea) {
        room->ToggleTemporalTile(true, false);
        room->ForceSetTilesCellsType(CellsOf(tileReference), RoomTileType::Available, false);
        // The main map is emptied before the reference cells are made available. The other way
        // round, a cell found in both maps would end up empty and could take no furniture.
        room->ForceSetTilesCellsType(CellsOf(mainTileMap), RoomTileType::Empty, true);
        room->ForceSetTilesCellsType(CellsOf(tileReference), RoomTileType::Available, true);
    }
    ToggleEditRoom(true);

    const auto popup = MirelGameManager::MainHud()->OpenEditRoomPopup();
    popup->SetCurrentRoom(room);
    popup->FillItemsLists(menuItems, false);
    popup->SetOwnerTitle(data->NeighborID());
    popup->onEndDeco.Add(this, &CompactGridUnlockable::EndRestoration);
}

// Switches everything that belongs to decorating as one, so OpenPlaceFurnitures and EndRestoration
// must call it in pairs. The guide map is drawn in the foreground while on and goes back to the
// floor layer when off.
void CompactGridUnlockable::ToggleEditRoom(bool on) {
    const auto guide = EditableRoom()->ReferenceMap();
    guide->SetActive(on);
    guide->SetSorting(on ? "Fore" : "Floor", guideOrder);
    overlayFeedback->SetActive(on);
    sortingPlaceables->SetEnabled(on);
}

void CompactGridUnlockable::EndRestoration() {
    if (!notChangeArea) {
        // Gives back the cells emptied for decorating. This and the switch away from the temporary
        // tiles must come before SettleFurniture, which places each piece anew.
        EditableRoom()->ForceSetTilesCellsType(CellsOf(mainTileMap), RoomTileType::Available, true);
        EditableRoom()->ToggleTemporalTile(false, false);
    }
    ToggleEditRoom(false);
    EditableRoom()->RoomLimits()->ReleaseView();
    GiveHudBack();
    SettleFurniture();
    // These extras are given one of each, in tutorial areas as well, whereas the offered menu
    // items are added only in SaveRestoreProgress and by their own count.
    for (const int itemId : inventoryUnlocks) {
        if (const auto item = InventoryDatabase::GetItemByID(itemId)) {
            item->AddAmount(1);
        }
    }
    if (!isTutorial) {
        SaveRestoreProgress();
    }
    onFinishUnlock.Raise();
}

// The furniture took its cells on the temporary map, and has yet to take them on the main one.
void CompactGridUnlockable::SettleFurniture() {
    PlaySound("sfx_popup_furniture");
    for (const auto item : EditableRoom()->PlaceablesInRoom()) {
        item->ResetPlaced();
        item->PlaceAfterMoved(false);
        Poof(item->GetNode());
    }
    for (const auto surface : EditableRoom()->Surfaces()) {
        // Walls are left alone, and so are surfaces that have no wallpaper to apply again.
        if (surface->EditableType() != FloorWallType::Wall && surface->CurrentWallpaper()) {
            surface->SetWallpaper(surface->CurrentWallpaper(), false, Vec2(0), true);
        }
    }
}

void CompactGridUnlockable::SaveRestoreProgress() {
    // Lifts the lock set in OpenPlaceFurnitures, ahead of the saving below.
    roomLayout->ToggleLockSave(false);
    if (MirelTutorialController::RestorationFinished()) {
        roomLayout->SavePlaceables();
    }
    data->SaveProgress();
    for (const MenuDecoItem& entry : menuItems) {
        InventoryDatabase::GetItemByID(entry.ID)->AddAmount(entry.Count);
    }
}

// Leaving edit mode hides the cells in every case. On entering, they are shown if the editor is
// not tied to one room, or is tied to this one; while another room is being edited, nothing
// changes here.
void CompactGridUnlockable::OnSwitchEditMode(bool editing) {
    const auto manager = DecorationManager::Instance();
    if (!editing) {
        DisableTilemapReference();
    } else if (!manager->IsEditLockedRoom() || manager->LockedEditableRoom() == EditableRoom()) {
        EnableTilemapReference();
    }
}

void CompactGridUnlockable::EnableTilemapReference() {
    if (AlreadyUnlocked()) {
        tileReference->SetActive(true);
        // The plain colour is set each time, so a hover colour left from an earlier session does
        // not return with the map.
        tileReference->SetColor(tilemapEnabled);
    }
}

// Needs no check of the area's state, as hiding a hidden map changes nothing.
void CompactGridUnlockable::DisableTilemapReference() {
    tileReference->SetActive(false);
}

void CompactGridUnlockable::HoverOnTilemapReference(bool isOver) {
    if (AlreadyUnlocked()) {
        tileReference->SetColor(isOver ? tilemapHover : tilemapEnabled);
    }
}

} // namespace trovelle
