/*
 * Joins a compact's fixed description, read from its asset, with the player's progress, read from
 * a saved record. Initilize has to run first: it loads the progress and links each element and
 * area to a status object that saveDataStatus holds as well. A flag set through an element or area
 * is therefore already in what SaveProgress writes. Without a readable record, the progress is
 * worked out from the furniture in the saved rooms.
 */
#include "game/house/compacts/CompactData.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/render/Picture.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

namespace {

// Gives the stored status for the id, or appends a fresh one, so that the caller and the list
// share one object. Null entries are passed over, and of several with the same id the first is
// used.
template <class Status, class Id>
std::shared_ptr<Status> FindOrAdd(std::vector<std::shared_ptr<Status>>& statuses, const Id& id) {
    for (const auto& status : statuses) {
        if (status && status->Id == id) {
            return status;
        }
    }
    const auto added = statuses.emplace_back(std::make_shared<Status>());
    added->Id = id;
    return added;
}

/// Counts the decorations of a piece, and of those that stand on it.
void CountPieces(const CompactData::Piece& piece, std::map<int, int>& counts) {
    // A new id starts at zero, so a piece 7 that carries two pieces 9 adds one to the count of 7
    // and two to that of 9.
    ++counts[piece.id];
    for (const CompactData::Piece& stacked : piece.stackedPlaceables) {
        CountPieces(stacked, counts);
    }
}

/// None for a room that was never saved, or whose text cannot be read; its own reader says so, and keeps a
/// copy.
std::optional<RoomData> SavedRoom(const std::string& variable) {
    try {
        return engine::FromJson<RoomData>(SaveManager::GetPersistentVariable<std::string>(variable));
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

// UnlockCompact uses the items it looks up directly, so it relies on each id in inventoryUnlocks
// having one.
void CheckItem(int inventoryId, engine::Problems& problems) {
    if (!InventoryDatabase::GetItemByID(inventoryId)) {
        problems.Add("there is no inventory item {}", inventoryId);
    }
}

// Calls itself for stacked pieces, so one that stands on another is held to the same rule at
// whatever depth.
void CheckPiece(const CompactData::Piece& piece, engine::Problems& problems) {
    if (!DecorationItemsDatabase::GetItemByID(piece.id).As<PlaceableDecorationItemData>()) {
        problems.Add("{} is not a placeable decoration", piece.id);
    }
    for (const CompactData::Piece& stacked : piece.stackedPlaceables) {
        CheckPiece(stacked, problems);
    }
}

} // namespace

DESCRIBE(CompactData::UnlockableDataStatus) {
    type.Field("Id", &UnlockableDataStatus::Id);
    type.Field("isUnlocked", &UnlockableDataStatus::isUnlocked);
}

DESCRIBE(CompactData::UnlockableGridDataStatus) {
    type.Field("Id", &UnlockableGridDataStatus::Id);
    type.Field("isUnlocked", &UnlockableGridDataStatus::isUnlocked);
    type.Field("restorationLevel", &UnlockableGridDataStatus::restorationLevel).Count();
}

DESCRIBE(CompactData::UnlockablesSaveData) {
    type.Field("saveStatus", &UnlockablesSaveData::saveStatus);
    type.Field("gridSaveStatus", &UnlockablesSaveData::gridSaveStatus);
    type.Field("isUnlocked", &UnlockablesSaveData::isUnlocked);
    type.Field("hasBeenSeen", &UnlockablesSaveData::hasBeenSeen);
    type.Field("SaveVersion", &UnlockablesSaveData::SaveVersion);
}

DESCRIBE(CompactData::Piece) {
    type.Field("id", &Piece::id);
    type.Field("cell", &Piece::cell);
    type.Field("orientation", &Piece::orientation);
    type.Field("stackedPlaceables", &Piece::stackedPlaceables);
}

// The status is not among the fields, as it belongs to the player's progress and is linked in by
// Initilize.
DESCRIBE(CompactData::UnlockableData) {
    type.Field("Id", &UnlockableData::Id);
    type.Field("levelRequired", &UnlockableData::levelRequired);
    type.Field("data", &UnlockableData::data);
    type.Field("childrenElements", &UnlockableData::childrenElements);
}

DESCRIBE(CompactData::DecorRestoration) {
    type.Field("menuItems", &DecorRestoration::menuItems);
}

DESCRIBE(CompactData::UnlockableGridData) {
    type.Field("roomData", &UnlockableGridData::roomData);
    type.Field("levelRequired", &UnlockableGridData::levelRequired);
    type.Field("maxLevelRestoration", &UnlockableGridData::maxLevelRestoration);
    type.Field("available", &UnlockableGridData::available);
    type.Field("decorRestoration", &UnlockableGridData::decorRestoration);
}

DESCRIBE(CompactData, DataAsset) {
    using engine::AssetKind;
    type.Field("unlockDataJson", &CompactData::unlockDataJson);
    type.Field("roomDataJson", &CompactData::roomDataJson);
    type.Field("id", &CompactData::id).Required();
    type.Field("neighborID", &CompactData::neighborID).Required();
    type.Field("compactName", &CompactData::compactName).Names(AssetKind::Text);
    type.Field("compactDescription", &CompactData::compactDescription).Names(AssetKind::Text);
    type.Field("compactUnlock", &CompactData::compactUnlock).Names(AssetKind::Text);
    type.Field("compactIcon", &CompactData::compactIcon);
    type.Field("compactClosedIcon", &CompactData::compactClosedIcon);
    type.Field("characterIcon", &CompactData::characterIcon);
    type.Field("unlockedByDefault", &CompactData::unlockedByDefault);
    type.Field("levelRequired", &CompactData::levelRequired);
    type.Field("activitySceneID", &CompactData::activitySceneID);
    type.Field("coinsRewards", &CompactData::coinsRewards);
    type.Field("shardsRewards", &CompactData::shardsRewards);
    type.Field("inventoryUnlocks", &CompactData::inventoryUnlocks);
    type.Field("onComplateRewards", &CompactData::onComplateRewards);
    type.Field("onComplatedUnlocks", &CompactData::onComplatedUnlocks);
    type.Field("coinsComplateRewards", &CompactData::coinsComplateRewards);
    type.Field("gemsCompledRewards", &CompactData::gemsCompledRewards);
    type.Field("unlockableDatas", &CompactData::unlockableDatas);
    type.Field("gridUnlockables", &CompactData::gridUnlockables);
}

// The room turns the piece's own cell into a record. What stands on it is placed by its cell on
// the carrier instead, and is given the carrier's orientation.
PlaceableData CompactData::Piece::RecordIn(const EditableRoom& room) const {
    PlaceableData record = room.RecordOf({id, cell, orientation});
    for (const Piece& stacked : stackedPlaceables) {
        record.stackedPlaceables.push_back(
            {.id = stacked.id, .stackedPosition = Vec2(stacked.cell), .orientation = orientation});
    }
    return record;
}

void CompactData::Initilize() {
    // Every compact is set up as the game starts, so its rooms are known to be such whether or not the
    // player has been there.
    RoomData::ReadsTheRecordIn(roomDataJson);
    for (const UnlockableGridData& area : gridUnlockables) {
        RoomData::ReadsTheRecordIn(area.roomData);
    }
    // Kept until the end of the method, because whether a record was there decides if the progress
    // must be worked out from the rooms.
    const auto saved = unlockDataJson.TryLoad();
    saveDataStatus = saved.value_or(UnlockablesSaveData());
    for (UnlockableData& element : unlockableDatas) {
        element.status = FindOrAdd(saveDataStatus.saveStatus, element.Id);
    }
    // The name of its room's variable serves as the area's id. Were it renamed in the asset, the
    // area would get a new, locked status and the old one would stay behind in the record.
    for (UnlockableGridData& area : gridUnlockables) {
        area.status = FindOrAdd(saveDataStatus.gridSaveStatus, area.roomData);
    }
    // Comes last because both searches write through the statuses linked above. A record that did
    // load is left as it is, whatever the rooms hold.
    if (!saved) {
        FindUncoveredInRoom();
        FindOpenedAreas();
    }
}

// Without it the compact would be opened anew, and opening clears the room of all that the player put there;
// and each element uncovered again would give its furniture twice.
void CompactData::FindUncoveredInRoom() {
    if (roomDataJson.empty()) {
        return;
    }
    const std::optional<RoomData> room = SavedRoom(roomDataJson);
    if (!room) {
        return;
    }
    const std::map<int, int> standing = room->Tally();
    // The room may hold more than is needed: if an element needs two of piece 7, a room with three
    // passes and a room with one does not.
    const auto stands = [&](const std::pair<const int, int>& needed) {
        const auto found = standing.find(needed.first);
        return found != standing.end() && found->second >= needed.second;
    };
    for (UnlockableData& element : unlockableDatas) {
        std::map<int, int> pieces;
        // The main piece and its children go into one count, so a main piece 7 with a child 7
        // needs two of them in the room. The main piece is always counted, so all_of below never
        // passes on an empty map.
        CountPieces(element.data, pieces);
        for (const Piece& child : element.childrenElements) {
            CountPieces(child, pieces);
        }
        if (std::ranges::all_of(pieces, stands)) {
            element.status->isUnlocked = true;
            // A single uncovered element is enough to count the whole compact as unlocked and
            // seen.
            saveDataStatus.isUnlocked = true;
            saveDataStatus.hasBeenSeen = true;
        }
    }
}

// An area's room takes the player's furniture only once the area is opened, so furniture on it says that it
// was. Without it the area would lock over the player's furniture, and opening it again would give its
// decorations twice. How far it was restored is kept nowhere else, and starts again from the beginning.
void CompactData::FindOpenedAreas() {
    for (UnlockableGridData& area : gridUnlockables) {
        const std::optional<RoomData> room = SavedRoom(area.roomData);
        // A room that can be read but holds no furniture proves nothing, so its area keeps the
        // status it has.
        if (room && !room->placeables.empty()) {
            area.status->isUnlocked = true;
        }
    }
}

void CompactData::UnlockCompact() {
    // A compact that is unlocked by default stops here too, so it hands out no inventoryUnlocks.
    if (!IsReadyUnlock()) {
        return;
    }
    // From here on IsReadyUnlock is false, so a second call returns early and the items are not
    // given twice.
    saveDataStatus.isUnlocked = true;
    SaveProgress();
    for (const int itemId : inventoryUnlocks) {
        InventoryDatabase::GetItemByID(itemId)->AddAmount(1);
    }
}

void CompactData::SaveProgress() const {
    // The whole of saveDataStatus is written, so one call covers all changes made through the
    // shared statuses. A call made too early is dropped, not queued; its changes reach the record
    // with the first call after the tutorial step is finished.
    if (MirelTutorialController::RestorationFinished()) {
        unlockDataJson.Save(saveDataStatus);
    }
}

// Reaching the level is enough: with levelRequired 5, a player at level 5 is ready. Once the
// compact is unlocked this is false, whatever the level.
bool CompactData::IsReadyUnlock() const {
    return !IsUnlocked() && MirelGameManager::CurrencyController()->Level() >= levelRequired;
}

// Needs the statuses that Initilize links. A compact with no elements counts as complete, since
// all_of holds for an empty list.
bool CompactData::IsCompactComplated() const {
    return std::ranges::all_of(unlockableDatas,
                               [](const auto& element) { return element.status->isUnlocked; });
}

// The field holds a key rather than the text, which is looked up at each call. The description and
// the unlock text work the same way.
std::string CompactData::CompactName() const {
    return Localization::Get(compactName);
}

std::string CompactData::CompactDescription() const {
    return Localization::Get(compactDescription);
}

std::string CompactData::CompactUnlockDescription() const {
    return Localization::Get(compactUnlock);
}

// Compares the same key that Initilize uses to link the statuses. The pointer leads into
// gridUnlockables itself, so it would dangle if that vector were ever resized.
CompactData::UnlockableGridData* CompactData::FindArea(const std::string& gridId) {
    const auto found = std::ranges::find(gridUnlockables, gridId, &UnlockableGridData::roomData);
    return found == gridUnlockables.end() ? nullptr : &*found;
}

void CompactData::Validate(engine::Problems& problems) const {
    for (const auto* itemIds : {&inventoryUnlocks, &onComplateRewards, &onComplatedUnlocks}) {
        for (const int itemId : *itemIds) {
            CheckItem(itemId, problems);
        }
    }
    for (const UnlockableData& element : unlockableDatas) {
        // The count includes the element itself, hence more than one; each of the elements that
        // share an id is reported. They would also share one status, so uncovering one would
        // uncover the others.
        if (std::ranges::count(unlockableDatas, element.Id, &UnlockableData::Id) > 1) {
            problems.Add("several elements have the id {}", element.Id);
        }
        CheckPiece(element.data, problems);
        for (const Piece& child : element.childrenElements) {
            CheckPiece(child, problems);
        }
    }
    for (const UnlockableGridData& area : gridUnlockables) {
        for (const DecorRestoration& level : area.decorRestoration) {
            for (const MenuDecoItem& entry : level.menuItems) {
                // Menu entries name inventory items, so they are checked as such and not as
                // placeable pieces.
                CheckItem(entry.ID, problems);
            }
        }
    }
}

} // namespace trovelle
