#pragma once

#include "game/tasks/records/NeighborTrackeableTask.hpp"

namespace engine {
class Button;
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

class InventoryItemData;
class ItemUnlockDisplay;
class NeighborTaskBase;
class PetData;
class RewardTaskTracker;

/// One task on the phone: who asks, what for, how far it has come, what it pays, and one thing to do next.
class TaskCardManager : public Component {
public:
    void Setup(TaskRecord task);
    /// The ids under that member of the record's Value, be it one or a list.
    static std::vector<int> GetRequiredItemsIds(const NeighborTrackeableTask& task, std::string_view keyword);

private:
    void Update() override;
    void FindRequired();
    std::string RequiredName() const;
    void ShowAccepted();
    void ShowInvitation();
    void ShowRejected();
    void ShowRequiredItem();
    void ShowProgress();
    void ShowRewards();
    void MakeVisitButton();
    void MakeButton(std::string_view textKey, Callback<> onPress);
    void Claim();
    bool IsStory() const { return taskTracked->behaviourType == BehaviourType::Story; }

    Ref<engine::Image> portrait;
    Ref<engine::Text> fullName;
    Ref<engine::Image> titleShape;
    Color acceptedTaskColor;
    Ref<engine::Text> taskTimer;
    Ref<ItemUnlockDisplay> itemDisplay;
    Ref<engine::Picture> talkBubble;
    Ref<engine::Text> description;
    Ref<RewardTaskTracker> reward;
    Ref<engine::Button> buttonDeliver;
    Ref<engine::Text> buttonText;
    Ref<engine::Button> buttonClaim;

    TaskRecord taskTracked;
    Ref<NeighborTaskBase> taskSO;
    std::string neighborName;
    // At most one of these is what the task is about.
    Ref<InventoryItemData> requiredItem;
    Ref<PetData> requiredPet;

    DESCRIBED(TaskCardManager);
};

} // namespace trovelle
