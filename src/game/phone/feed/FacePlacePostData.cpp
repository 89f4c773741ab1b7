/*
 * Describes the data of feed posts and gives their assets behaviour: drawing a survey's answers,
 * drawing its author and paying the reward. Both draws are random on each call and nothing is
 * remembered here, so the caller has to store the result if it must stay the same.
 */
#include "game/phone/feed/FacePlacePostData.hpp"

#include <numeric>

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Picture.hpp"
#include "game/economy/rewardscreens/DelayedReward.hpp"

namespace trovelle {
namespace {

constexpr float rewardDelaySeconds = 1;

} // namespace

DESCRIBE(FacePlaceBasePostData) {
    type.Field("author", &FacePlaceBasePostData::author);
    type.Field("profileImage", &FacePlaceBasePostData::profileImage);
    type.Field("content", &FacePlaceBasePostData::content).Names(engine::AssetKind::Text);
}

DESCRIBE(FacePlaceSurveyPostData::OptionsInfo) {
    type.Field("optionIcon", &FacePlaceSurveyPostData::OptionsInfo::optionIcon);
    type.Field("optionTextKey", &FacePlaceSurveyPostData::OptionsInfo::optionTextKey)
        .Names(engine::AssetKind::Text);
    type.Field("typeIcon", &FacePlaceSurveyPostData::OptionsInfo::typeIcon);
    type.Field("inventoryID", &FacePlaceSurveyPostData::OptionsInfo::inventoryID);
}

DESCRIBE(FacePlaceSurveyPostData, FacePlaceBasePostData) {
    type.Field("randomAuthorsIDs", &FacePlaceSurveyPostData::randomAuthorsIDs).Required();
    type.Field("optionCount", &FacePlaceSurveyPostData::optionCount);
    type.Field("optionsInfo", &FacePlaceSurveyPostData::optionsInfo).Required();
}

// Shuffles all positions of the pool and keeps the first few, so none repeats. With five answers
// and an optionCount of 2, a shuffle to 3, 0, 4, 1, 2 gives 3 and 0.
std::vector<int> FacePlaceSurveyPostData::GetOptionsIndex() const {
    std::vector<int> indices(optionsInfo.size());
    std::iota(indices.begin(), indices.end(), 0);
    engine::Random::Shuffle(indices);
    // The smaller number wins, because growing the vector would pad it with zeros and show answer
    // 0 again. A pool of one gives one answer.
    indices.resize(std::min<size_t>(optionCount, indices.size()));
    return indices;
}

DESCRIBE(FacePlacePostAsset, FacePlaceBasePostDataAsset) {
    type.Field("Xp", &FacePlacePostAsset::Xp);
    type.Field("RewardAmount", &FacePlacePostAsset::RewardAmount);
    type.Field("currencyType", &FacePlacePostAsset::currencyType);
}

// RewardAmount goes to the one currency that matches and the other stays 0. The experience is paid
// whichever it is. Nothing here stops a second payment: ComplateTrackerPost does, through the
// post's status.
void FacePlacePostAsset::ComplatePost() {
    DelayedReward::Present({.coins = currencyType == CurrencyType::SoftCurrency01 ? RewardAmount : 0,
                            .gems = currencyType == CurrencyType::HardCurrency01 ? RewardAmount : 0,
                            .xp = Xp},
                           {.delay = rewardDelaySeconds, .holdsTouches = true, .xpAtOnce = true});
}

/// A survey, which one of several neighbours may post.
class FacePlaceSurveyPostAssetData : public FacePlacePostAsset {
    // Handed out as the base, but by reference, so the survey part survives for the feed's typeid
    // and the view's dynamic_cast.
    const FacePlaceBasePostData& GetInfo() const override { return SurveyPostData; }
    std::string GetAuthor() const override { return engine::Random::Pick(SurveyPostData.randomAuthorsIDs); }

    FacePlaceSurveyPostData SurveyPostData;

    DESCRIBED(FacePlaceSurveyPostAssetData);
};

DESCRIBE(FacePlaceSurveyPostAssetData, FacePlacePostAsset) {
    type.Field("SurveyPostData", &FacePlaceSurveyPostAssetData::SurveyPostData);
}

} // namespace trovelle
