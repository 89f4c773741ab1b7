#pragma once

#include "game/Common.hpp"
#include "game/economy/currency/CurrencyType.hpp"

namespace engine {
class Material;
class Picture;
} // namespace engine

namespace trovelle {

class DressVisualData;
class InventoryItemData;

NAMED_ENUM(DayAvailables, None = 0, Monday = 1, Tuesday = 2, Wednesday = 4, Thursday = 8, Friday = 16,
           Saturday = 32, Sunday = 64);

/// One visit: when it may happen, what the visitor wears, and what they offer for watching an advert.
class CharacterAdBaseData : public DataAsset {
public:
    virtual bool IsAvailable() const;
    virtual void GiveReward() {}
    virtual std::string GetText() const;
    virtual void ResetValues() { currentUses = 0; }

    /// Spends a use whether the advert is watched or not. The callback hears which, before the reward.
    void WatchAdReward(Callback<bool> onComplateAd);
    /// Empty when it has no looks.
    Ref<DressVisualData> GetRandomVisualData() const;
    Ref<engine::Picture> Icon() const { return icon; }
    Ref<engine::Material> TextMat() const { return textMat; }

protected:
    std::string simpleText;

private:
    bool IsAvailableToday() const;
    bool IsWithinWindow() const;

    Ref<engine::Picture> icon;
    std::string localizedKey;
    std::string placementAd;
    Ref<engine::Material> textMat;
    std::vector<DayAvailables> daysAvailable;
    // The window, from the start of the game.
    int secondsApper = 0;
    int secondsDesappear = 0;
    /// 0 for no limit.
    int uses = 0;
    int minStageLv = 0;
    std::vector<Ref<DressVisualData>> dressVisualDatas;

    int currentUses = 0;

    DESCRIBED(CharacterAdBaseData);
};

/// A visit that pays in a currency.
class CurrencyAdCharacterData : public CharacterAdBaseData {
public:
    void GiveReward() override;
    /// The simple text, with the reward for {0}.
    std::string GetText() const override;

private:
    int Reward = 0;
    CurrencyType currencyType = CurrencyType::SoftCurrency01;

    DESCRIBED(CurrencyAdCharacterData);
};

/// A visit that gives items.
class InventoryAdCharacter : public CharacterAdBaseData {
public:
    void GiveReward() override;
    std::string GetText() const override { return simpleText; }

private:
    std::vector<Ref<InventoryItemData>> ListRewards() const;

    std::vector<Ref<InventoryItemData>> inventoryRewards;
    int Amount = 1;
    /// Whether Amount items are drawn, all different if that can be, instead of Amount of each.
    bool giveAleatory = false;

    DESCRIBED(InventoryAdCharacter);
};

} // namespace trovelle
