/*
 * Keeps a room's layout in step with its saved text and with the shared counts of furniture in
 * use. Edits of materials and trash pass through Change, which makes sure that defaults exist,
 * reads a copy, alters it and writes the whole back; SavePlaceables writes what stands in the room
 * instead. Write replaces the old layout's share of the counts by the new one's. Two parsed
 * layouts, one of the text in force and one of the saved text, spare repeated parsing and follow
 * their text whenever it differs.
 */
#include "game/rooms/records/RoomLayoutConfig.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Record.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/rooms/records/FurnitureInUseDataBase.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr int defaultWallpaperId = 2011;

// An id that is unknown, or that names another kind of item, is logged and gives an empty
// reference.
Ref<MaterialDecorationItemData> FindMaterial(int id) {
    const auto material = DecorationItemsDatabase::GetItemByID(id).As<MaterialDecorationItemData>();
    if (!material) {
        Log::Error("A room's layout names the material {}, which does not exist", id);
    }
    return material;
}

// A room shows its furniture only once its owner's record says they have moved in, and the player has one
// too.
bool HasNeighbourRecord(const std::string& ownerID) {
    return std::ranges::any_of(engine::Assets::LoadAll<NeighborData>("neighbours"),
                               [&](auto record) { return record->ID() == ownerID; });
}

} // namespace

DESCRIBE(AuthoredPlaceable) {
    type.Field("id", &AuthoredPlaceable::id);
    type.Field("cell", &AuthoredPlaceable::cell);
    type.Field("orientation", &AuthoredPlaceable::orientation);
}

DESCRIBE(RoomLayoutConfig, Component) {
    type.Field("ignoreSave", &RoomLayoutConfig::ignoreSave);
    type.Field("roomDataJson", &RoomLayoutConfig::roomDataJson);
    type.Field("defaultDatas", &RoomLayoutConfig::defaultDatas);
    type.Field("ownerID", &RoomLayoutConfig::ownerID);
    type.Field("aceptableMask", &RoomLayoutConfig::aceptableMask);
    type.Method("SavePlaceables", &RoomLayoutConfig::SavePlaceables);
    type.Method("ResetRoom", &RoomLayoutConfig::ResetRoom);
}

void RoomLayoutConfig::Validate(engine::Problems& problems) const {
    // An empty name is accepted: such a room keeps its layout in memory.
    if (!roomDataJson.empty() && !SaveManager::ExistPersistentVariable(roomDataJson)) {
        problems.Add("the layout's variable \"{}\" is not declared", roomDataJson);
    }
    if (!HasNeighbourRecord(ownerID)) {
        problems.Add("the owner \"{}\" has no neighbour record", ownerID);
    }
    for (const AuthoredPlaceable& item : defaultDatas) {
        if (!DecorationItemsDatabase::GetItemByID(item.id).As<PlaceableDecorationItemData>()) {
            problems.Add("the default item {} is not a placeable decoration", item.id);
        }
    }
}

void RoomLayoutConfig::Awake() {
    // Comes before the early return, so that the player's own rooms are noted too.
    RoomData::ReadsTheRecordIn(roomDataJson);
    if (BelongsToPlayer()) {
        return;
    }
    // Only a neighbour's room gets here; the player's has no fittings, so everything in it counts
    // as the player's. A default item listed twice counts as two.
    for (const AuthoredPlaceable& item : defaultDatas) {
        ++fittings[item.id];
    }
    for (const auto surface : EditableRoom()->Surfaces()) {
        // Walls are left out to match ConfigureFirstTimeData, which sets up default materials for
        // floors and shelves only.
        if (surface->EditableType() != FloorWallType::Wall) {
            ++fittings[surface->DefaultID()];
        }
    }
}

Ref<EditableRoom> RoomLayoutConfig::EditableRoom() const {
    return GetComponent<trovelle::EditableRoom>();
}

bool RoomLayoutConfig::CanTakeRoom(const std::string& characterId) const {
    const auto has = [this](AceptableMask flag) { return engine::HasAnyFlag(aceptableMask, flag); };
    // One fitting flag is enough. Player looks at who owns the room and not at characterId, so
    // with that flag the player's room admits every character.
    if (has(AceptableMask::Public) || (has(AceptableMask::Player) && BelongsToPlayer()) ||
        (has(AceptableMask::Owner) && ownerID == characterId)) {
        return true;
    }
    Log::Info("FAIL TO Take Room {}--> {} {}", characterId, engine::EnumName(aceptableMask), ownerID);
    return false;
}

std::vector<PlaceableData> RoomLayoutConfig::DefaultDatas() const {
    std::vector<PlaceableData> records;
    for (const AuthoredPlaceable& item : defaultDatas) {
        // The room converts each item, because content places it by cell while a record holds a
        // world position.
        records.push_back(EditableRoom()->RecordOf(item));
    }
    return records;
}

bool RoomLayoutConfig::IsKeptInMemory() const {
    // Asked afresh at each call, so a room can pass from memory to the save while the game runs,
    // once the tutorial's purchase is finished.
    return roomDataJson.empty() || ignoreSave || !MirelTutorialController::BuyFinished();
}

std::string RoomLayoutConfig::SavedText() const {
    return roomDataJson.empty() ? "" : SaveManager::GetPersistentVariable<std::string>(roomDataJson);
}

std::string RoomLayoutConfig::RoomDataJson() const {
    const std::string text = IsKeptInMemory() ? "" : SavedText();
    // What was built during the tutorial carries over into the first save after it.
    return text.empty() ? localSave : text;
}

const RoomData& RoomLayoutConfig::ParsedLayout::Of(const std::string& newText, const std::string& variable) {
    // The text and the data both start empty, so a room without a layout gives an empty one with
    // no parsing. The reference returned stays tied to this cache, and its content changes with
    // the next new text.
    if (text != newText) {
        // Set before parsing, so that an unreadable text is put aside once and then served as an
        // empty layout, not parsed again at every read.
        text = newText;
        try {
            engine::ReadContext context;
            data = engine::FromJson<RoomData>(text, context).value_or(RoomData());
            mended = context.Mended();
        } catch (const engine::JsonError& error) {
            SaveManager::KeepUnreadable(variable, text, error.what());
            data = {};
            mended = false;
        }
        tally.reset();
    }
    return data;
}

const std::map<int, int>& RoomLayoutConfig::ParsedLayout::TallyOf(const std::string& newText,
                                                                  const std::string& variable) {
    // Must come before the tally is looked at, because a new text drops the old tally here.
    const RoomData& parsed = Of(newText, variable);
    if (!tally) {
        tally = parsed.Tally();
    }
    return *tally;
}

// The text and the layout must belong together: nothing here compares them, and later reads trust
// the pair.
void RoomLayoutConfig::ParsedLayout::Keep(std::string writtenText, const RoomData& written) {
    text = std::move(writtenText);
    data = written;
    tally.reset();
    mended = false;
}

RoomData RoomLayoutConfig::Read() const {
    return current.Of(RoomDataJson(), roomDataJson);
}

void RoomLayoutConfig::Write(const RoomData& data) {
    // A layout in memory leaves the shared counts alone. Its items enter them with the first write
    // to the save.
    if (IsKeptInMemory()) {
        localSave = engine::ToJson(data);
        return;
    }
    FurnitureInUseDataBase inUse = FurnitureInUseDataBase::Load();
    // Must come before the variable is replaced, since it reads the old layout from there. With 10
    // copies in use, 3 of them in the old layout and 5 in the new, the count goes from 10 to 7 and
    // then to 12.
    CountInPlaceOfSaved(data.Tally(), inUse);
    SaveManager::SetPersistentVariable(roomDataJson, engine::ToJson(data));
    inUse.Save();
    // The next reads find what was just written: parsing a crowded room's layout again would stall the frame
    // that next counts its pieces, such as the decoration panel's first.
    const std::string text = SavedText();
    saved.Keep(text, data);
    // The current layout follows RoomDataJson, which may give the text in memory, so it takes the
    // data only where both texts agree.
    if (RoomDataJson() == text) {
        current.Keep(text, data);
    }
}

void RoomLayoutConfig::ConfigureFirstTimeData() {
    if (!RoomDataJson().empty()) {
        // Whoever wrote the text, the save keeps no count below nothing once the room has read it.
        if (const RoomData data = Read(); current.mended) {
            Write(data);
        }
        return;
    }
    RoomData data;
    data.placeables = DefaultDatas();
    // Written before the surfaces set up their defaults: saving a material goes through Change,
    // which calls this method again and must then find a layout.
    Write(data);
    for (const FloorWallType type : {FloorWallType::Floor, FloorWallType::Shelves}) {
        for (const auto surface : EditableRoom()->Surfaces(type)) {
            surface->SetupDefault();
        }
    }
}

Task<> RoomLayoutConfig::LoadRoom(bool closeCompact) {
    ConfigureFirstTimeData();
    const RoomData data = Read();
    isLoading = true;
    ApplyMaterials(data);
    EditableRoom()->LoadPlaceables(data.placeables, ownerID, aceptableMask, closeCompact);
    // Lowered before the event, so that listeners find the room no longer loading.
    isLoading = false;
    onFinishLoad.Raise();
    co_return;
}

void RoomLayoutConfig::ApplyMaterials(const RoomData& data) {
    const auto room = EditableRoom();
    // Every surface first goes back to its default, so one without an entry in the layout does not
    // keep the material it showed before.
    for (const auto surface : room->Surfaces()) {
        surface->ShowDefault();
    }
    for (const MaterialData& floor : data.floorIDs) {
        room->SetFloor(FindMaterial(floor.materialID), floor.id);
    }
    for (const MaterialData& wall : data.wallIDs) {
        room->SetWallpaper(FindMaterial(wall.materialID), wall.id);
    }
    for (const MaterialData& shelf : data.shelvesIDs) {
        room->SetShelve(FindMaterial(shelf.materialID), shelf.id);
    }
}

RoomData RoomLayoutConfig::Standing() const {
    RoomData data = Read();
    // Until the furniture has loaded, the items of the last layout stand in, so an empty room is
    // not taken for one that was cleared. Materials and trash come from the layout in either case.
    if (EditableRoom()->FurnitureLoaded()) {
        data.placeables = withheld;
        for (const auto& record : placeablesInRoom) {
            data.placeables.push_back(*record);
        }
    }
    return data;
}

void RoomLayoutConfig::SavePlaceables() {
    // The lock holds back this method alone; materials and trash are written through Change, which
    // does not ask for it.
    if (!ignoreSave && !lockSave && EditableRoom()->FurnitureLoaded()) {
        Write(Standing());
    }
}

void RoomLayoutConfig::SaveWallpaper(const std::string& id, int materialID, FloorWallType type) {
    Change([&](RoomData& data) { data.SaveMaterial(id, materialID, type); });
}

void RoomLayoutConfig::UpdateTrash(int savedTrash) {
    Change([&](RoomData& data) { data.trashOnFloor = savedTrash; });
}

void RoomLayoutConfig::UpdateTrashDate(engine::DateTime dateRefresh) {
    Change([&](RoomData& data) { data.SetTrashDate(dateRefresh); });
}

void RoomLayoutConfig::ResetRoom() {
    // The withheld items must go too, or the next SavePlaceables would write them back.
    withheld.clear();
    Change([](RoomData& data) {
        data.ClearMaterials();
        data.placeables.clear();
    });
}

void RoomLayoutConfig::ResetWallAndFloor() {
    Change([](RoomData& data) { data.ClearMaterials(); });
    // An empty layout names no material, so this shows the defaults. The wallpaper comes after it,
    // as it would otherwise be covered by them.
    ApplyMaterials({});
    EditableRoom()->SetWallpaperAll(FindMaterial(defaultWallpaperId));
}

void RoomLayoutConfig::Change(const std::function<void(RoomData&)>& change) {
    // A write before the room's first frame must not cost it its defaults.
    ConfigureFirstTimeData();
    // This is a copy, so the cached layout stays as it was until Write. Its items are those last
    // written: moves not yet saved are not saved by a change of material or trash.
    RoomData data = Read();
    change(data);
    Write(data);
}

// The panel counts every room each time it fills, and a crowded room's layout is long to copy.
std::map<int, int> RoomLayoutConfig::StandingTally() const {
    if (!EditableRoom()->FurnitureLoaded()) {
        return current.TallyOf(RoomDataJson(), roomDataJson);
    }
    // Materials are written as soon as they change, so the layout is up to date for them, while
    // the items are counted from the room itself.
    std::map<int, int> counts = current.Of(RoomDataJson(), roomDataJson).MaterialTally();
    for (const PlaceableData& record : withheld) {
        RoomData::Count(record, counts);
    }
    for (const auto& record : placeablesInRoom) {
        RoomData::Count(*record, counts);
    }
    return counts;
}

std::map<int, int> RoomLayoutConfig::Use(std::map<int, int> counts) const {
    for (const auto& [id, count] : fittings) {
        // With 2 fittings of an id, 5 in the room leave 3 to the player, and 1 leaves 0 rather
        // than -1. A fitting that the room no longer holds gains an entry of 0, which changes no
        // count.
        counts[id] = std::max(counts[id] - count, 0);
    }
    return counts;
}

void RoomLayoutConfig::CountInPlaceOfSaved(const std::map<int, int>& tally,
                                           FurnitureInUseDataBase& inUse) const {
    for (const auto& [id, count] : Use(saved.TallyOf(SavedText(), roomDataJson))) {
        inUse.RemoveFurniture(id, count);
    }
    for (const auto& [id, count] : Use(tally)) {
        inUse.AddFurniture(id, count);
    }
}

int RoomLayoutConfig::CountInRoom(int itemId) const {
    // The full tally, so what a neighbour's room came with is counted here, unlike in
    // AddUnsavedUse.
    const std::map<int, int> counts = StandingTally();
    const auto found = counts.find(itemId);
    return found == counts.end() ? 0 : found->second;
}

void RoomLayoutConfig::AddUnsavedUse(FurnitureInUseDataBase& inUse) const {
    // Alters only the counts passed in and saves nothing. For a room whose saved text is still
    // empty there is nothing to take out, so the player's whole share is added.
    CountInPlaceOfSaved(StandingTally(), inUse);
}

} // namespace trovelle
