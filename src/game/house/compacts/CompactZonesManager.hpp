#pragma once

#include "game/house/compacts/CompactData.hpp"

namespace trovelle {

/// Owns all compacts, and raises the map button's hint when one of them wants the player's attention.
class CompactZonesManager : public Component {
public:
    static constexpr std::string_view PassiveTutorialID = "MapTutorial";

    const std::vector<Ref<CompactData>>& CompactDatas() const { return compactDatas; }
    /// Those that are unlocked, or ready to be.
    std::vector<Ref<CompactData>> OwnedCompacts() const;

    /// A zone without a compact counts as the first one's.
    Ref<CompactData> GetCompactZoneByID(int zone) const;
    // These three log a line, and give nothing, when there is no match.
    Ref<CompactData> GetCompactDataByID(const std::string& compactId) const;
    Ref<CompactData> GetCompactDataByNeighborID(const std::string& neighborId) const;
    CompactData::UnlockableGridData* GetUnlockableGridData(const std::string& compactId,
                                                           const std::string& gridId) const;

    bool IsGridUnlocked(const std::string& compactId, const std::string& gridId) const;
    int GetGridRestoreLevel(const std::string& compactId, const std::string& gridId) const;
    /// What the area's present level offers; null once it offers no more.
    const std::vector<MenuDecoItem>* GetRestoreDecosByLevel(const std::string& compactId,
                                                            const std::string& gridId) const;
    /// Raises the area's level, up to its highest, and saves the compact.
    void RestoreDecoLevelup(const std::string& compactId, const std::string& gridId) const;

    /// A zone's compact is looked up by falling back on the first, so there must be one.
    void Validate(engine::Problems& problems) const override;

private:
    // The neighbours ask about their compacts as they wake.
    int WakeOrder() const override { return -2; }
    void Awake() override;
    void Init();

    void UpdateCurrentZone(int zone);
    void OnUpdateLevel();
    void CheckTaskInZone();
    Task<> CheckingTask();
    void UpdateNotifyTutorial() const;

    std::vector<Ref<CompactData>> compactDatas;

    bool toggleTutorial = false;
    Ref<CompactData> currentCompactData;
    engine::Routine checkTaskCorutine;

    DESCRIBED(CompactZonesManager);
};

} // namespace trovelle
