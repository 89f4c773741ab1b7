#pragma once

#include <memory>

#include "game/Common.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/house/screens/roomPopupBase.hpp"

namespace engine {
class Picture;
}

namespace trovelle {

class EditableRoom;
struct PlaceableData;

/// One neighbour's home: what there is to restore in and around it, and how far the player has come.
class CompactData : public DataAsset {
public:
    static constexpr int SAVE_VERSION = 1;

    struct UnlockableDataStatus {
        int Id = 0;
        bool isUnlocked = false;

        DESCRIBED(UnlockableDataStatus);
    };

    struct UnlockableGridDataStatus {
        std::string Id;
        bool isUnlocked = false;
        int restorationLevel = 0;

        DESCRIBED(UnlockableGridDataStatus);
    };

    /// The saved progress. It keeps the statuses of elements and areas that no longer exist.
    struct UnlockablesSaveData {
        std::vector<std::shared_ptr<UnlockableDataStatus>> saveStatus;
        std::vector<std::shared_ptr<UnlockableGridDataStatus>> gridSaveStatus;
        bool isUnlocked = false;
        bool hasBeenSeen = false;
        int SaveVersion = SAVE_VERSION;

        DESCRIBED(UnlockablesSaveData);
    };

    /// A decoration on a cell of the compact's room, or of the piece that carries it.
    struct Piece {
        int id = 0;
        Vec2i cell{0};
        int orientation = 0;
        std::vector<Piece> stackedPlaceables;

        PlaceableData RecordIn(const EditableRoom& room) const;

        DESCRIBED(Piece);
    };

    /// A piece of furniture to uncover, and what comes with it.
    struct UnlockableData {
        int Id = 0;
        int levelRequired = 0;
        Piece data;
        std::vector<Piece> childrenElements;
        std::shared_ptr<UnlockableDataStatus> status;

        DESCRIBED(UnlockableData);
    };

    /// What is offered for decorating at one level of an area's restoration.
    struct DecorRestoration {
        std::vector<MenuDecoItem> menuItems;

        DESCRIBED(DecorRestoration);
    };

    /// A plot to clear and furnish.
    struct UnlockableGridData {
        /// The grid id: the name of the variable that holds its room's layout.
        std::string roomData;
        int levelRequired = 0;
        int maxLevelRestoration = 0;
        /// Also set, but not saved, when the area is unlocked.
        bool available = false;
        std::vector<DecorRestoration> decorRestoration;
        std::shared_ptr<UnlockableGridDataStatus> status;

        DESCRIBED(UnlockableGridData);
    };

    /// Reads the progress and gives every element and area its status. Nothing is written. Where there is no
    /// readable progress, an element whose pieces all stand in the compact's room counts as uncovered, and an
    /// area whose room holds furniture as opened.
    void Initilize();
    /// Does nothing unless it IsReadyUnlock.
    void UnlockCompact();
    /// Until the tutorial has taught restoring, progress stays in memory.
    void SaveProgress() const;

    bool IsUnlocked() const { return unlockedByDefault || saveDataStatus.isUnlocked; }
    bool HasBeenSeen() const { return unlockedByDefault || saveDataStatus.hasBeenSeen; }
    bool IsReadyUnlock() const;
    /// Every element is unlocked; areas do not count.
    bool IsCompactComplated() const;
    UnlockablesSaveData& SaveDataStatus() { return saveDataStatus; }

    const std::string& ID() const { return id; }
    const std::string& NeighborID() const { return neighborID; }
    int LevelRequired() const { return levelRequired; }
    int ActivitySceneID() const { return activitySceneID; }
    std::string CompactName() const;
    std::string CompactDescription() const;
    std::string CompactUnlockDescription() const;
    Ref<engine::Picture> CompactIcon() const { return compactIcon; }
    Ref<engine::Picture> CompactClosedIcon() const { return compactClosedIcon; }
    Ref<engine::Picture> CharacterIcon() const { return characterIcon; }

    // What the map's card promises; the two are only shown.
    int CoinsRewards() const { return coinsRewards; }
    int ShardsRewards() const { return shardsRewards; }

    // What completing it gives, and puts on sale. The lists hold inventory ids.
    const std::vector<int>& OnComplateRewards() const { return onComplateRewards; }
    const std::vector<int>& OncomplateUnlocks() const { return onComplatedUnlocks; }
    int CoinsComplateRewards() const { return coinsComplateRewards; }
    int GemsCompledRewards() const { return gemsCompledRewards; }

    const std::vector<UnlockableData>& UnlockableDatas() const { return unlockableDatas; }
    const std::vector<UnlockableGridData>& GridUnlockables() const { return gridUnlockables; }
    /// Null for an unknown grid id. An area lives as long as its compact.
    UnlockableGridData* FindArea(const std::string& gridId);

    void Validate(engine::Problems& problems) const override;

private:
    void FindUncoveredInRoom();
    void FindOpenedAreas();

    SavedRecord<UnlockablesSaveData> unlockDataJson;
    /// The saved variable that holds the layout of the compact's room.
    std::string roomDataJson;
    std::string id;
    std::string neighborID;
    std::string compactName;
    std::string compactDescription;
    std::string compactUnlock;
    Ref<engine::Picture> compactIcon;
    Ref<engine::Picture> compactClosedIcon;
    Ref<engine::Picture> characterIcon;
    bool unlockedByDefault = false;
    int levelRequired = 0;
    int activitySceneID = 0;
    int coinsRewards = 0;
    int shardsRewards = 0;
    std::vector<int> inventoryUnlocks;
    std::vector<int> onComplateRewards;
    std::vector<int> onComplatedUnlocks;
    int coinsComplateRewards = 0;
    int gemsCompledRewards = 0;
    std::vector<UnlockableData> unlockableDatas;
    std::vector<UnlockableGridData> gridUnlockables;

    UnlockablesSaveData saveDataStatus;

    DESCRIBED(CompactData);
};

} // namespace trovelle
