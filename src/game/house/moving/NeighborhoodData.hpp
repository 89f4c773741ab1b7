#pragma once

#include "game/Common.hpp"
#include "game/economy/currency/CurrencyType.hpp"

namespace engine {
class Picture;
}

namespace trovelle {

class DecorationItemData;
class InventoryItemData;
class RoomInventoryData;

/// A place to live, with rooms of its own, which the player buys and moves to.
class NeighborhoodData : public DataAsset {
public:
    const std::string& ID() const { return id; }
    const std::vector<std::string>& AdressablesIDs() const { return adressablesIDs; }

    bool IsPurchased() const;
    /// Whether it may be bought.
    bool IsUnlocked() const;
    /// The neighbourhood before this one; empty for the first.
    Ref<NeighborhoodData> PrevRoom() const;
    /// Whether nothing is left to restore there that holds this one back.
    bool PreRoomFinished() const;
    /// How many of its rooms are completed.
    int RomsUnlockeds() const;
    /// Completes its first room, if it has any.
    void UnlockFirstRoom() const;

    /// Empties the saved layouts of its rooms.
    void ClearRoomsData() const;
    /// How many of the piece stand in its saved layouts, or how many surfaces wear the material.
    int GetItemsInAcademy(const DecorationItemData& item, bool isFurniture) const;

    /// Its AcademyID is a zone with content, since moving there needs one.
    void Validate(engine::Problems& problems) const override;
    void OnLoaded() override;

    /// The id of its narrative scene.
    int AcademyID = 0;
    std::string TitleKey;
    Ref<engine::Picture> spriteCard;
    CurrencyType type = CurrencyType::SoftCurrency01;
    int cost = 0;
    int initialIdolLimit = 0;
    /// It is the player's from the start.
    bool unlocked = false;
    /// Owning this unlocks it too.
    Ref<InventoryItemData> academyInventory;
    std::vector<Ref<RoomInventoryData>> myRooms;

private:
    std::string id;
    std::vector<std::string> adressablesIDs;
    /// The variables that hold its rooms' layouts.
    std::vector<std::string> roomsDatasJsons;

    DESCRIBED(NeighborhoodData);
};

} // namespace trovelle
