#pragma once

#include "game/Common.hpp"
#include "game/economy/currency/CurrencyType.hpp"

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

/// The coins or shards that a task's card promises. It stays hidden for any other reward.
class RewardTaskTracker : public Component {
public:
    void ShowRewards(CurrencyType currency, int amount);

private:
    Ref<engine::Picture> SoftCurr;
    Ref<engine::Picture> HardCurr;
    Ref<engine::Image> rewardImg;
    Ref<engine::Text> currencyQuantity;

    DESCRIBED(RewardTaskTracker);
};

} // namespace trovelle
