#pragma once

#include "game/economy/currency/CurrencyType.hpp"
#include "game/phone/feed/FacePlaceBasePostDataAsset.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

/// What a post of the feed shows.
struct FacePlaceBasePostData {
    virtual ~FacePlaceBasePostData() = default;

    std::string author;
    Ref<engine::Picture> profileImage;
    /// For a survey, the key of a text that takes the player's name.
    std::string content;

    DESCRIBED(FacePlaceBasePostData);
};

/// Whether an answer shows its own icon, a piece of furniture or a dress.
NAMED_ENUM(TypeIcon, Icon, Deco, Cloth, Inventory);

/// A neighbour's question, with a pool of answers.
struct FacePlaceSurveyPostData : FacePlaceBasePostData {
    struct OptionsInfo {
        Ref<engine::Picture> optionIcon;
        std::string optionTextKey;
        TypeIcon typeIcon = TypeIcon::Icon;
        std::string inventoryID;

        DESCRIBED(OptionsInfo);
    };

    /// Draws the answers to show, as different positions in the pool.
    std::vector<int> GetOptionsIndex() const;

    std::vector<std::string> randomAuthorsIDs;
    int optionCount = 2;
    std::vector<OptionsInfo> optionsInfo;

    DESCRIBED(FacePlaceSurveyPostData);
};

/// A post that the feed can show, and that pays when the player has dealt with it.
class FacePlacePostAsset : public FacePlaceBasePostDataAsset {
public:
    virtual const FacePlaceBasePostData& GetInfo() const = 0;
    std::string ContentKey() const override { return GetInfo().content; }
    /// After a moment in which the player sees their answer.
    void ComplatePost() override;

private:
    int Xp = 0;
    int RewardAmount = 0;
    CurrencyType currencyType = CurrencyType::SoftCurrency01;

    DESCRIBED(FacePlacePostAsset);
};

} // namespace trovelle
