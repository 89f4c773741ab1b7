#pragma once

#include "game/house/compacts/CompactData.hpp"
#include "game/rooms/grid/Occupancy.hpp"

namespace trovelle {

class RoomLayoutConfig;
class UnlockableElementGrid;

/// Stands a placeholder in a compact's room for each element that is still locked, and celebrates when the
/// last has gone. It sits on the room's node.
class CompactUnlockablesManager : public Component {
public:
    Ref<RoomLayoutConfig> RoomLayout() const;
    Ref<trovelle::EditableRoom> EditableRoom() const;
    Ref<trovelle::CompactData> CompactData() const { return data; }
    /// The placeholders that are left, active or not, in the order of the compact's elements.
    std::vector<Ref<UnlockableElementGrid>> UnlockablesElements() const;

    /// Saves the compact. The save that finds it newly complete also opens its rewards.
    void SaveProgress();

    /// The cells of the floor that a piece covers.
    CellBox GetAreaData(const PlaceableData& record) const;
    static bool GetFlipItem(const PlaceableData& record);

private:
    void Start() override;
    void AddPlaceholder(const trovelle::CompactData::UnlockableData& element);
    void Celebrate() const;

    Ref<trovelle::CompactData> data;

    std::vector<Ref<UnlockableElementGrid>> unlockablesElements;
    bool wasComplete = false;

    DESCRIBED(CompactUnlockablesManager);
};

} // namespace trovelle
