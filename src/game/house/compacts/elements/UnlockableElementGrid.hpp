#pragma once

#include "engine/input/PointerEvent.hpp"
#include "engine/render/SpriteSorting.hpp"
#include "game/house/compacts/CompactData.hpp"
#include "game/rooms/grid/Occupancy.hpp"

namespace trovelle {

class CenteredSpriteNumber;
class CompactUnlockablesManager;
class UnlockedItemsMirelBFD;

/// The ghost of a compact's piece of furniture, which keeps its place free. Once the level allows, a tap
/// turns it into the real thing.
class UnlockableElementGrid : public Component, public engine::IPointerClickHandler {
public:
    /// Stands it in the manager's room.
    void InitData(const CompactData::UnlockableData& element, Ref<CompactUnlockablesManager> manager,
                  Ref<PlaceableDecorationItemData> item);
    bool ReadyToUnlock() const { return readyToUnlock; }

    void OnPointerClick(engine::PointerEvent& event) override;

    // In this order: it was tapped, its popup has opened, and the furniture stands.
    Event<> onStartUnlock;
    Event<Ref<UnlockedItemsMirelBFD>> onUnlock;
    Event<> onFinishUnlock;

private:
    /// The piece itself comes first.
    std::vector<PlaceableData> Records() const;
    void SetSorting(const CellBox& itemArea);
    void OnUpdateXp();
    /// A ghost that waits for a level beyond the next is faint, so that a room shows what comes next and
    /// little more.
    void ShowNearness(int level);
    Task<> UnlockTask();
    Task<> LoadPlaceable();
    /// Zooms back out of the close-up to a view that the HUD leaves clear.
    void ReturnFromCloseUp() const;

    Ref<engine::Picture> discoverIcon;
    std::vector<Ref<engine::SortingGroup>> sortings;
    /// The lock's badge, which sorts just over the ghosts, so that what stands before them hides it too.
    Ref<engine::SortingGroup> badge;
    Ref<CenteredSpriteNumber> levelText;
    Ref<Node> locked;
    Ref<Node> unlocked;

    const CompactData::UnlockableData* data = nullptr;
    Ref<CompactUnlockablesManager> controller;
    std::vector<CellClaim> claims;
    /// The locked look's pictures, with the alpha that each has when it is near.
    std::vector<std::pair<Ref<engine::SpriteRenderer>, float>> lockedPictures;
    bool readyToUnlock = false;
    bool isUnlocking = false;

    DESCRIBED(UnlockableElementGrid);
};

} // namespace trovelle
