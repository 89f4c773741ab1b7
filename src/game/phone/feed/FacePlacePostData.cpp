#include "game/phone/feed/FacePlacePostData.hpp"

#include <numeric>

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Picture.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/popups/UnlockedItemsMirelBFD.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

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

std::vector<int> FacePlaceSurveyPostData::GetOptionsIndex() const {
    std::vector<int> indices(optionsInfo.size());
    std::iota(indices.begin(), indices.end(), 0);
    engine::Random::Shuffle(indices);
    indices.resize(std::min<size_t>(optionCount, indices.size()));
    return indices;
}

DESCRIBE(FacePlacePostAsset, FacePlaceBasePostDataAsset) {
    type.Field("Xp", &FacePlacePostAsset::Xp);
    type.Field("RewardAmount", &FacePlacePostAsset::RewardAmount);
    type.Field("currencyType", &FacePlacePostAsset::currencyType);
}

void FacePlacePostAsset::ComplatePost() {
    MirelGameManager::MainHud()->TurnOnBlockScreen();
    MirelGameManager::WaitToSeconds(rewardDelaySeconds, {this, [this] { Pay(); }});
}

void FacePlacePostAsset::Pay() const {
    const auto hud = MirelGameManager::MainHud();
    hud->TurnOffBlockScreen();
    const auto popup =
        hud->CallModalPopupWithName("UnlockItemsMirelGiftBFP", false).As<UnlockedItemsMirelBFD>();
    if (Xp > 0) {
        const Vec2 middleOfView = MirelGameManager::CameraController()->Position();
        MirelGameManager::CurrencyController()->AddTo(CurrencyType::Exp, Xp, middleOfView, "WorldUI");
    }
    if (currencyType == CurrencyType::HardCurrency01) {
        popup->setGems(RewardAmount);
    } else if (currencyType == CurrencyType::SoftCurrency01) {
        popup->SetCoins(RewardAmount);
    }
}

/// A survey, which one of several neighbours may post.
class FacePlaceSurveyPostAssetData : public FacePlacePostAsset {
    const FacePlaceBasePostData& GetInfo() const override { return SurveyPostData; }
    std::string GetAuthor() const override { return engine::Random::Pick(SurveyPostData.randomAuthorsIDs); }

    FacePlaceSurveyPostData SurveyPostData;

    DESCRIBED(FacePlaceSurveyPostAssetData);
};

DESCRIBE(FacePlaceSurveyPostAssetData, FacePlacePostAsset) {
    type.Field("SurveyPostData", &FacePlaceSurveyPostAssetData::SurveyPostData);
}

} // namespace trovelle
