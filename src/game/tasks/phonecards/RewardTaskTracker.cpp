/*
 * Turns a currency and an amount into an icon and a number, and switches its whole node on or off
 * by the same call.
 */
#include "game/tasks/phonecards/RewardTaskTracker.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"

namespace trovelle {

DESCRIBE(RewardTaskTracker, Component) {
    type.Field("SoftCurr", &RewardTaskTracker::SoftCurr).Required();
    type.Field("HardCurr", &RewardTaskTracker::HardCurr).Required();
    type.Field("rewardImg", &RewardTaskTracker::rewardImg).Required();
    type.Field("currencyQuantity", &RewardTaskTracker::currencyQuantity).Required();
}

void RewardTaskTracker::ShowRewards(CurrencyType currency, int amount) {
    const bool isCoins = currency == CurrencyType::SoftCurrency01;
    // Zero or a negative amount hides the node too. The picture and text below are set even then,
    // but go unseen.
    GetNode().SetActive(amount > 0 && (isCoins || currency == CurrencyType::HardCurrency01));
    rewardImg->SetPicture(isCoins ? SoftCurr : HardCurr);
    currencyQuantity->SetText(std::to_string(amount));
}

} // namespace trovelle
