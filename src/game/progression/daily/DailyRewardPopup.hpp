#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"
#include "game/progression/daily/DailyRewardList.hpp"

namespace engine {
class Image;
} // namespace engine

namespace trovelle {

struct PlacementReward;

/// The week's login rewards. Leaving it by either button pays today's, which a video doubles.
class DailyRewardPopup : public ModalWithClosePopup {
public:
    /// One reward's cell.
    struct Item {
        Ref<engine::Image> rewardIcon;
        Ref<engine::Text> amount;
        Ref<Node> claimed;
        /// Marks the day that can be claimed now.
        Ref<Node> highlight;

        DESCRIBED(Item);
    };

    void OnAcceptButton() override;
    void OnCloseButton() override;
    void TapAdButton();

private:
    void Start() override;
    void SetUIData();
    void Show(const Item& cell, DailyReward reward) const;
    void ShowClaimable(bool claimable) const;
    DailyReward isRewardAvailable(int64_t day) const;
    void OnClaimReward();
    void Pay(Vec2 from) const;
    void WatchAd(const PlacementReward* placement, bool completed);

    Ref<DailyRewardList> dailyRewardData;
    Item currentDay;
    std::vector<Item> days;
    Ref<engine::Button> adButton;
    Ref<Node> claimedFeedback;
    Ref<Node> shine;

    DailyReward currentReward;
    bool doubleReward = false;
    /// Also when it was claimed before this screen opened.
    bool wasClaimed = true;

    DESCRIBED(DailyRewardPopup);
};

} // namespace trovelle
