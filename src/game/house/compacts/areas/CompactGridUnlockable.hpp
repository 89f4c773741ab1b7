#pragma once

#include "game/house/compacts/CompactData.hpp"
#include "game/house/compacts/areas/TapInteractionBase.hpp"

namespace engine {
class Collider;
class SortingGroup;
class Tilemap;
} // namespace engine

namespace trovelle {

class CenteredSpriteNumber;
class RoomLayoutConfig;

/// An overgrown plot of a compact. Once the level allows, a tap clears it, and the player furnishes it from
/// a fixed offer. Its room hangs below it.
class CompactGridUnlockable : public TapInteractionBase {
public:
    /// Whether it is available in this run of the game; see AlreadyUnlocked.
    bool IsUnlocked() const { return unlockableData && unlockableData->available; }
    bool AlreadyUnlocked() const { return IsCleared() || IsUnlocked(); }
    bool CanUnlock() const;
    bool Opening() const { return openingSeq; }
    Ref<trovelle::EditableRoom> EditableRoom() const;
    Ref<trovelle::CompactData> CompactData() const { return data; }
    /// What shows that it is ready.
    Ref<Node> UnlockedIcon() const { return readyUnlock; }
    /// Where to tap.
    Ref<Node> UnlockSing() const { return unlockSing; }

    /// Raises the player's level to the area's, if it is lower.
    void ForceUnlocked();
    /// Clears it and opens its furnishing. Does nothing below its level, or a second time.
    void UnlockGrid();
    /// Saves the room and the compact, and gives the player what was offered. For a tutorial area, whoever
    /// drives it calls this.
    void SaveRestoreProgress();

    // It takes no taps in between.
    void OpeningSequenceRunning() { openingSeq = true; }
    void OpeningSequenceEnded() { openingSeq = false; }

    void EnableTilemapReference();
    void DisableTilemapReference();
    void HoverOnTilemapReference(bool isOver);
    /// Lifts the area out of its dimmed surroundings.
    void ToggleEditRoom(bool on);

    /// The furnishing has ended.
    Event<> onFinishUnlock;

    void Validate(engine::Problems& problems) const override;

private:
    void Start() override;
    void OnDoInteraction() override;
    bool IsCleared() const { return unlockableData && unlockableData->status->isUnlocked; }
    void UpdateStatus();
    void OnSwitchEditMode(bool editing);

    Task<> Unlocking();
    void OpenPlaceFurnitures();
    void EndRestoration();
    void SettleFurniture();
    void SendRestoredEvent() const;

    Ref<trovelle::CompactData> data;
    Ref<RoomLayoutConfig> roomLayout;
    Ref<Node> locked;
    Ref<Node> unlocked;
    Ref<Node> readyUnlock;
    Ref<Node> lockItem;
    Ref<Node> overlayFeedback;
    Ref<Node> unlockSing;
    Ref<engine::Collider> collider;
    Ref<engine::SortingGroup> sortingPlaceables;
    Ref<CenteredSpriteNumber> levelText;
    /// The cells that the area frees.
    Ref<engine::Tilemap> tileReference;
    /// All cells of its room.
    Ref<engine::Tilemap> mainTileMap;
    std::vector<Ref<Node>> lockedElements;
    std::vector<MenuDecoItem> menuItems;
    std::vector<int> inventoryUnlocks;
    /// A task unlocks it, not a tap.
    bool isTutorial = false;
    /// The furnishing may use the whole room.
    bool notChangeArea = false;
    Color tilemapEnabled;
    Color tilemapHover;

    trovelle::CompactData::UnlockableGridData* unlockableData = nullptr;
    bool openingSeq = false;
    bool isUnlocking = false;

    DESCRIBED(CompactGridUnlockable);
};

} // namespace trovelle
