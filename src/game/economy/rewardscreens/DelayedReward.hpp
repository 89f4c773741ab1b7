#pragma once

#include "game/economy/rewardscreens/RewardPopup.hpp"

namespace trovelle {

/// A reward that has been earned, on its way to the reward screen. It outlasts a zone switch, and is paid
/// without the screen if the player leaves the game first.
class DelayedReward : public Component {
public:
    struct Manner {
        float delay = 0;
        bool holdsTouches = false;
        /// The experience flies to its counter as the screen opens, instead of being shown on it.
        bool xpAtOnce = false;
    };

    static void Present(const RewardPopup::Reward& reward, Manner manner);

private:
    static void Show(RewardPopup::Reward reward, bool xpAtOnce);
    Task<> Waiting(Manner manner);
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    std::optional<RewardPopup::Reward> owed;

    DESCRIBED(DelayedReward);
};

} // namespace trovelle
