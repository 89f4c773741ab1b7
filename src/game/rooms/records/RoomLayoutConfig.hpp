#pragma once

#include <map>
#include <memory>
#include <optional>

#include "game/neighbours/spots/AceptableMask.hpp"
#include "game/rooms/records/RoomData.hpp"

namespace trovelle {

class EditableRoom;
class FurnitureInUseDataBase;

/// An item as content places it: by cell, so that the room may stand anywhere.
struct AuthoredPlaceable {
    int id = 0;
    Vec2i cell{0};
    /// A wall item needs none: its cell says which wall it hangs on.
    int orientation = 0;

    DESCRIBED(AuthoredPlaceable);
};

/// Owns the saved layout of the room on its node, and the records of what stands there now.
class RoomLayoutConfig : public Component {
public:
    /// The name of its saved variable, which is also the room's key.
    const std::string& RoomID() const { return roomDataJson; }
    Ref<trovelle::EditableRoom> EditableRoom() const;
    const std::string& OwenrID() const { return ownerID; }
    void SetOwenrID(std::string id) { ownerID = std::move(id); }
    bool BelongsToPlayer() const { return ownerID == playerOwnerId; }
    AceptableMask AceptableMasking() const { return aceptableMask; }
    void SetAceptableMasking(AceptableMask mask) { aceptableMask = mask; }
    /// Whether that character may use the room.
    bool CanTakeRoom(const std::string& characterId) const;
    std::vector<PlaceableData> DefaultDatas() const;

    /// The layout as last written. It stays in memory until the player has learnt to buy furniture.
    std::string RoomDataJson() const;
    RoomData Read() const;
    /// Writes the default items and materials, unless there is a layout already; then writes it again only
    /// where its reading mended a count.
    void ConfigureFirstTimeData();
    /// Rebuilds the room from its layout.
    Task<> LoadRoom(bool closeCompact);
    bool IsLoading() const { return isLoading; }

    /// Writes what stands in the room. Does nothing before the room has loaded, or while saving is locked.
    void SavePlaceables();
    void SaveWallpaper(const std::string& id, int materialID, FloorWallType type);
    void ToggleLockSave(bool flag) { lockSave = flag; }
    bool LockSave() const { return lockSave; }
    void SetIgnoreSave(bool flag) { ignoreSave = flag; }
    void UpdateTrash(int savedTrash);
    void UpdateTrashDate(engine::DateTime dateRefresh);
    engine::DateTime TrashDate() const { return Read().TrashDate(); }
    /// Empties the written layout, but for its trash. What stands in the room stays: see CleanRoom.
    void ResetRoom();
    void ResetWallAndFloor();

    /// In the order of placing. Stacked items are inside their carrier's record.
    const std::vector<std::shared_ptr<PlaceableData>>& PlaceablesInRoom() const { return placeablesInRoom; }
    /// How many of a decoration the room holds now, stacked ones and materials included.
    int CountInRoom(int itemId) const;
    /// Corrects the counts by what has come and gone here since the layout was last saved.
    void AddUnsavedUse(FurnitureInUseDataBase& inUse) const;

    Event<> onFinishLoad;

    void Validate(engine::Problems& problems) const override;

private:
    friend class trovelle::EditableRoom;

    /// Spares parsing a layout for every card that asks for a count.
    struct ParsedLayout {
        const RoomData& Of(const std::string& newText, const std::string& variable);
        /// What Of gives, counted once.
        const std::map<int, int>& TallyOf(const std::string& newText, const std::string& variable);
        /// Takes what was written from that text, which then needs no parsing.
        void Keep(std::string writtenText, const RoomData& written);

        std::string text;
        RoomData data;
        std::optional<std::map<int, int>> tally;
        /// A count of the text was below nothing, and data holds none in its place.
        bool mended = false;
    };

    void Awake() override;
    void Start() override { ConfigureFirstTimeData(); }
    bool IsKeptInMemory() const;
    std::string SavedText() const;
    void Write(const RoomData& data);
    void Change(const std::function<void(RoomData&)>& change);
    void ApplyMaterials(const RoomData& data);
    /// The layout as it would be written now.
    RoomData Standing() const;
    /// What it holds, counted without copying its layout.
    std::map<int, int> StandingTally() const;
    /// The player's own share of what a layout holds.
    std::map<int, int> Use(std::map<int, int> counts) const;
    /// Takes what the saved layout counted out of the counts, and puts what this tally holds in.
    void CountInPlaceOfSaved(const std::map<int, int>& tally, FurnitureInUseDataBase& inUse) const;

    bool ignoreSave = false;
    std::string roomDataJson;
    std::vector<AuthoredPlaceable> defaultDatas;
    std::string ownerID = playerOwnerId;
    AceptableMask aceptableMask = AceptableMask::Player;

    bool lockSave = false;
    bool isLoading = false;
    std::string localSave;
    std::vector<std::shared_ptr<PlaceableData>> placeablesInRoom;
    /// Saved items that are not shown, because their owner has not moved in. They are written back unchanged.
    std::vector<PlaceableData> withheld;
    /// What a neighbour's room comes with, which is not the player's to count.
    std::map<int, int> fittings;
    mutable ParsedLayout current;
    mutable ParsedLayout saved;

    DESCRIBED(RoomLayoutConfig);
};

} // namespace trovelle
