/*
 * Works out the state of a neighbourhood from its content fields and from progress that is kept
 * elsewhere. Purchases come from the neighbourhood manager's record, completed rooms from the
 * rooms manager, and room layouts from persistent variables that hold JSON. The managers must
 * therefore be up before such questions are asked.
 */
#include "game/house/moving/NeighborhoodData.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/render/Picture.hpp"
#include "game/house/moving/NeighborhoodsManager.hpp"
#include "game/house/unlocking/RoomsManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"
#include "game/rooms/records/FurnitureInUseDataBase.hpp"
#include "game/rooms/records/RoomData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

// Empty when the variable holds no readable layout, which callers can tell from a layout with
// nothing in it.
std::optional<RoomData> SavedLayout(const std::string& variable) {
    return engine::TryFromJson<RoomData>(SaveManager::GetPersistentVariable<std::string>(variable));
}

} // namespace

DESCRIBE(NeighborhoodData, DataAsset) {
    type.Field("id", &NeighborhoodData::id).Required();
    type.Field("AcademyID", &NeighborhoodData::AcademyID);
    type.Field("TitleKey", &NeighborhoodData::TitleKey).Names(engine::AssetKind::Text);
    type.Field("spriteCard", &NeighborhoodData::spriteCard);
    // In content, "type" names the class of the asset.
    type.Field("currency", &NeighborhoodData::type);
    type.Field("cost", &NeighborhoodData::cost);
    type.Field("initialIdolLimit", &NeighborhoodData::initialIdolLimit);
    type.Field("unlocked", &NeighborhoodData::unlocked);
    type.Field("adressablesIDs", &NeighborhoodData::adressablesIDs);
    type.Field("academyInventory", &NeighborhoodData::academyInventory);
    type.Field("myRooms", &NeighborhoodData::myRooms);
    type.Field("roomsDatasJsons", &NeighborhoodData::roomsDatasJsons);
}

bool NeighborhoodData::IsPurchased() const {
    // Purchases are recorded by the text id, while the place the player is in is recorded by
    // AcademyID.
    return MirelGameManager::NeighborhoodManager()->AcademySave().AcademyUnlocked(id);
}

bool NeighborhoodData::IsUnlocked() const {
    return unlocked || (academyInventory && academyInventory->GetAmount() > 0);
}

Ref<NeighborhoodData> NeighborhoodData::PrevRoom() const {
    const auto& all = MirelGameManager::NeighborhoodManager()->NeighborhoodDatas();
    // The order of the manager's list is the order of progress. The first entry and an asset
    // outside the list both give null, since neither has an entry before it to step back to.
    const auto found = std::ranges::find(all, this, &Ref<NeighborhoodData>::Get);
    return found == all.begin() || found == all.end() ? nullptr : *std::prev(found);
}

bool NeighborhoodData::PreRoomFinished() const {
    const auto previous = PrevRoom();
    // The first neighbourhood has nothing to wait for, and AutoTransition() waives the condition
    // for the others. Otherwise all rooms count: with 5 rooms, 4 completed still hold this one
    // back, while a place without rooms holds nothing back.
    return !previous || MirelGameManager::NeighborhoodManager()->AutoTransition() ||
           previous->RomsUnlockeds() >= std::ssize(previous->myRooms);
}

int NeighborhoodData::RomsUnlockeds() const {
    return static_cast<int>(std::ranges::count_if(
        myRooms, [](auto room) { return MirelGameManager::RoomsManager()->RoomIsUnlocked(room->ID()); }));
}

void NeighborhoodData::UnlockFirstRoom() const {
    if (!myRooms.empty()) {
        MirelGameManager::RoomsManager()->UnlockManualRoom(myRooms.front());
    }
}

void NeighborhoodData::ClearRoomsData() const {
    // Loaded once and saved once after the loop, so the removals of all layouts end up in one
    // record.
    FurnitureInUseDataBase inUse = FurnitureInUseDataBase::Load();
    for (const std::string& variable : roomsDatasJsons) {
        if (const auto layout = SavedLayout(variable)) {
            // What stood there is free to be placed again.
            for (const auto& [itemId, count] : layout->Tally()) {
                inUse.RemoveFurniture(itemId, count);
            }
            // The empty layout also keeps a second call from freeing the same pieces again. A
            // variable without a readable layout is left as it is.
            SaveManager::SetPersistentVariable(variable, engine::ToJson(RoomData()));
        }
    }
    inUse.Save();
}

int NeighborhoodData::GetItemsInAcademy(const DecorationItemData& item, bool isFurniture) const {
    ptrdiff_t count = 0;
    for (const std::string& variable : roomsDatasJsons) {
        const RoomData layout = SavedLayout(variable).value_or(RoomData());
        // Furniture is counted by piece, a material by surface: one floor and three walls with the
        // same material give 4. An unreadable layout adds nothing.
        if (isFurniture) {
            count += std::ranges::count(layout.placeables, item.ID(), &PlaceableData::id);
        } else {
            count += std::ranges::count(layout.floorIDs, item.ID(), &MaterialData::materialID);
            count += std::ranges::count(layout.wallIDs, item.ID(), &MaterialData::materialID);
        }
    }
    return static_cast<int>(count);
}

void NeighborhoodData::OnLoaded() {
    std::ranges::for_each(roomsDatasJsons, RoomData::ReadsTheRecordIn);
}

void NeighborhoodData::Validate(engine::Problems& problems) const {
    if (!MirelGameManager::IsZone(AcademyID)) {
        problems.Add("its AcademyID {} is no zone", AcademyID);
    }
}

} // namespace trovelle
