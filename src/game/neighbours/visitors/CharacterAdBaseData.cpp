/*
 * Decides whether a visit can take place now and pays out its reward after an advert. IsAvailable
 * joins four tests: uses left, pass level, time window and day of the week. WatchAdReward starts
 * the advert, and its callback counts the use, tells the caller the result and calls the virtual
 * GiveReward only if the advert was watched. The currency and inventory kinds override GiveReward,
 * and both show their effects around the same point near the main camera.
 */
#include "game/neighbours/visitors/CharacterAdBaseData.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Time.hpp"
#include "game/dressing/data/DressVisualData.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/rewardscreens/GiveCurrencyBFD.hpp"
#include "game/neighbours/visitors/AdCharactersManager.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/progression/pass/ProgressPassManager.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

using enum DayAvailables;

// The place in this array is the weekday's number with Sunday at 0, while the enum's own values
// are powers of two that begin with Monday. The order must stay as it is, or visits would open on
// the wrong days.
constexpr DayAvailables weekFromSunday[] = {Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday};
constexpr double debugSpeedUp = 5;
/// In world units, between two rewards that are shown together.
constexpr float rewardSpacing = 2.2f;

// Read from the camera at each call, so that the payout appears where the player is looking at
// that moment.
Vec2 PayoutPoint() {
    return Vec2(engine::Camera::Main()->GetNode().Position()) - Vec2(0, 1);
}

void ShowDecorations(const std::vector<Ref<InventoryItemData>>& items) {
    const auto effects = MirelGameManager::ParticlesManager();
    // Starts half the row's width to the left, which centres the row: three items stand at -2.2, 0
    // and 2.2 from the payout point.
    Vec2 point = PayoutPoint() - Vec2(rewardSpacing * static_cast<float>(std::ssize(items) - 1) / 2, 0);
    for (const auto& item : items) {
        if (const auto decoration = DecorationItemsDatabase::GetItemByInventoryID(item->ID())) {
            const auto effect = effects->PlaceBDF("GiveFurnitureBFD", point);
            effect->GetComponentInChildren<DecorationItemDisplay>()->LoadItemIcon(decoration);
        }
        // The step is taken even for an item without a decoration, which leaves a gap and keeps
        // the others in their places.
        point.x += rewardSpacing;
    }
}

} // namespace

DESCRIBE(CharacterAdBaseData, DataAsset) {
    type.Field("icon", &CharacterAdBaseData::icon).Required();
    type.Field("localizedKey", &CharacterAdBaseData::localizedKey).Names(engine::AssetKind::Text);
    type.Field("simpleText", &CharacterAdBaseData::simpleText);
    type.Field("placementAd", &CharacterAdBaseData::placementAd);
    type.Field("textMat", &CharacterAdBaseData::textMat);
    type.Field("daysAvailable", &CharacterAdBaseData::daysAvailable);
    type.Field("secondsApper", &CharacterAdBaseData::secondsApper);
    type.Field("secondsDesappear", &CharacterAdBaseData::secondsDesappear);
    type.Field("uses", &CharacterAdBaseData::uses);
    type.Field("minStageLv", &CharacterAdBaseData::minStageLv);
    type.Field("dressVisualDatas", &CharacterAdBaseData::dressVisualDatas);
}

DESCRIBE(CurrencyAdCharacterData, CharacterAdBaseData) {
    type.Field("Reward", &CurrencyAdCharacterData::Reward);
    type.Field("currencyType", &CurrencyAdCharacterData::currencyType);
}

DESCRIBE(InventoryAdCharacter, CharacterAdBaseData) {
    type.Field("inventoryRewards", &InventoryAdCharacter::inventoryRewards);
    type.Field("Amount", &InventoryAdCharacter::Amount);
    type.Field("giveAleatory", &InventoryAdCharacter::giveAleatory);
}

bool CharacterAdBaseData::IsAvailable() const {
    // With uses at 2, the visit is spent once two adverts have finished.
    const bool isSpent = uses > 0 && currentUses >= uses;
    return !isSpent && minStageLv <= ProgressPassManager::PassLevel && IsWithinWindow() && IsAvailableToday();
}

bool CharacterAdBaseData::IsAvailableToday() const {
    const auto today = weekFromSunday[static_cast<int>(NTimeManager::CurrentTime().DayOfWeek())];
    // Entries are compared whole and not as flags, so each day needs an entry of its own, and an
    // empty list means no day at all.
    return std::ranges::count(daysAvailable, today) > 0;
}

bool CharacterAdBaseData::IsWithinWindow() const {
    const auto manager = MirelGameManager::AdCharactersManager();
    // The debug mode makes the clock run five times as fast: a window from 100 to 200 seconds is
    // then open from 20 to 40. Without a manager the normal speed holds.
    const double seconds = engine::Time::Now() * (manager && manager->ActiveDebug() ? debugSpeedUp : 1);
    return secondsApper <= seconds && seconds <= secondsDesappear;
}

std::string CharacterAdBaseData::GetText() const {
    // The simple text is only the fallback here, whereas both derived kinds use it and ignore the
    // key.
    return localizedKey.empty() ? simpleText : Localization::Get(localizedKey);
}

Ref<DressVisualData> CharacterAdBaseData::GetRandomVisualData() const {
    return dressVisualDatas.empty() ? nullptr : engine::Random::Pick(dressVisualDatas);
}

void CharacterAdBaseData::WatchAdReward(Callback<bool> onComplateAd) {
    const auto onFinished = [this, onComplateAd](const PlacementReward*, bool watched) {
        // Counted before the callback, so a listener that asks IsAvailable there already finds
        // this use spent.
        ++currentUses;
        onComplateAd(watched);
        if (watched) {
            GiveReward();
        }
    };
    MirelGameManager::TrySeeAd({this, onFinished}, placementAd);
}

void CurrencyAdCharacterData::GiveReward() {
    const Vec2 point = PayoutPoint();
    MirelGameManager::CurrencyController()->AddTo(currencyType, Reward, point, "WorldUI");
    const auto effect = MirelGameManager::ParticlesManager()->PlaceBDF("GiveCurrencyBFD", point);
    effect->GetComponent<GiveCurrencyBFD>()->SetCurrencyReward(Reward, currencyType);
}

std::string CurrencyAdCharacterData::GetText() const {
    return engine::Format(simpleText, Reward);
}

void InventoryAdCharacter::GiveReward() {
    const auto rewards = ListRewards();
    for (const auto& item : rewards) {
        Log::Info("GIVE INVENTORY {} amount {}", item->DataName(), item->GetAmount());
        // An item to be given several times is listed several times, so one is added per entry.
        item->AddAmount(1);
    }
    ShowDecorations(rewards);
}

std::vector<Ref<InventoryItemData>> InventoryAdCharacter::ListRewards() const {
    std::vector<Ref<InventoryItemData>> rewards;
    if (!giveAleatory) {
        for (const auto& item : inventoryRewards) {
            // With Amount 2, the items A and B give A, A, B, B. A negative Amount is raised to 0,
            // as it would otherwise turn into a huge count.
            rewards.insert(rewards.end(), std::max(Amount, 0), item);
        }
        return rewards;
    }
    const bool allDifferent = Amount <= std::ssize(inventoryRewards);
    auto pool = inventoryRewards;
    // The check for an empty pool ends the loop at once when there are no items to draw from.
    while (std::ssize(rewards) < Amount && !pool.empty()) {
        rewards.push_back(engine::Random::Pick(pool));
        if (allDifferent) {
            // Removes every entry equal to the pick, duplicates included. The pick is read from
            // rewards, so the reference stays good while the pool shrinks.
            std::erase(pool, rewards.back());
        }
        // An item that is listed twice leaves fewer different ones than the list is long.
        if (pool.empty()) {
            pool = inventoryRewards;
        }
    }
    return rewards;
}

} // namespace trovelle
