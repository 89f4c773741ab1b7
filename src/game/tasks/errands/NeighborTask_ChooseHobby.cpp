/*
 * Picks the reward when the errand completes, from the hobby id that the record's Value holds by
 * then. The first item of that hobby which is not yet unlocked is given, and the authored reward
 * takes its place when there is none.
 */
#include "engine/Describe.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle {

/// Share a hobby, whose id the conversation puts into the record's Value. The reward is a keepsake of it.
class NeighborTask_ChooseHobby : public NeighborTaskBase {
public:
    struct HobbyOption {
        std::string HobbyID;
        std::vector<Ref<InventoryItemData>> rewardOptions;

        DESCRIBED(HobbyOption);
    };

private:
    void OnCompleteTask(TaskRecord task, float rewardDelay) override {
        const auto keepsake = FirstNotOwned(task->Value);
        // The keepsake replaces the authored reward and is not added to it: only item is set, and
        // the other fields of Reward keep their defaults.
        ShowRewardAfter(rewardDelay,
                        keepsake ? Reward{.item = std::to_string(keepsake->ID())} : AuthoredReward());
    }

    // The order of rewardOptions is the order of giving: if the first of three is unlocked, the
    // second is returned. An unknown hobby and a fully unlocked list both give nullptr.
    Ref<InventoryItemData> FirstNotOwned(const std::string& hobbyID) const {
        const auto hobby = std::ranges::find(hobbyOptions, hobbyID, &HobbyOption::HobbyID);
        if (hobby == hobbyOptions.end()) {
            return nullptr;
        }
        const auto found =
            std::ranges::find_if(hobby->rewardOptions, [](auto item) { return !item->IsUnlocked(); });
        return found == hobby->rewardOptions.end() ? nullptr : *found;
    }

    std::vector<HobbyOption> hobbyOptions;

    DESCRIBED(NeighborTask_ChooseHobby);
};

DESCRIBE(NeighborTask_ChooseHobby::HobbyOption) {
    type.Field("HobbyID", &HobbyOption::HobbyID).Required();
    type.Field("rewardOptions", &HobbyOption::rewardOptions);
}

DESCRIBE(NeighborTask_ChooseHobby, NeighborTaskBase) {
    type.Field("hobbyOptions", &NeighborTask_ChooseHobby::hobbyOptions);
}

} // namespace trovelle
