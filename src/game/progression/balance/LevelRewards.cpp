/*
 * Connects the reward assets for player levels, gifts and the progress pass to their authored
 * fields, and checks the ids and quests they name. The central step is FindRewardItem, which turns
 * an id text into an inventory item. The same function backs the check on reward names, so an id
 * passes exactly when it can be resolved. Two further rules cover what one id cannot show: a piece
 * listed for sale twice, and a stage whose quests and targets don't pair up.
 */
#include "game/progression/balance/LevelRewards.hpp"

#include <map>

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Numbers.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/progression/quests/QuestDatabase.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"

namespace trovelle {

namespace {

// Counts characters of the text, not the size of the number: "00042" still reads as a decoration
// id, "000042" as an inventory id.
constexpr size_t longestDecorationId = 5;
constexpr engine::AssetKind rewardItem{"reward item"};

const engine::NameCheck rewardsExist(rewardItem, [](const std::string& id) {
    return static_cast<bool>(FindRewardItem(id));
});

// A piece goes on sale at one level; at a second it would be unlocked again, and count twice in the pools.
const engine::ValidationRule onSaleOnce("level rewards", [](engine::Problems&) {
    constexpr std::string_view folder = "balance/level_rewards";
    std::map<std::string, std::string> firstLevel;
    for (const auto& level : engine::Assets::LoadAll<PlayerLevelData>(folder)) {
        const std::string name = level->Name();
        for (const std::string& id : level->setUnlock) {
            // try_emplace keeps the earlier entry, so a third listing is still reported against
            // the first level found. An id repeated within one level is caught as well.
            if (const auto [first, isNew] = firstLevel.try_emplace(id, name); !isNew) {
                engine::Problems(fmt::format("content/{}.jsonc, {}, setUnlock", folder, name))
                    .Add("{} goes on sale at {} already", id, first->second);
            }
        }
    }
});

} // namespace

Ref<InventoryItemData> FindRewardItem(std::string_view idText) {
    const auto id = engine::ParseInt(idText);
    if (!id) {
        return nullptr;
    }
    // Length alone picks the catalogue: "1234" is looked up as decoration 1234, "100200" as
    // inventory id 100200. A short id without a decoration gives null and is not retried as an
    // inventory id.
    if (idText.size() > longestDecorationId) {
        return InventoryDatabase::GetItemByID(*id);
    }
    const auto decoration = DecorationItemsDatabase::GetItemByID(*id);
    return decoration ? decoration->InventoryItemData() : nullptr;
}

DESCRIBE(PlayerLevelData, DataAsset) {
    type.Field("coinsReward", &PlayerLevelData::coinsReward);
    type.Field("gemsReward", &PlayerLevelData::gemsReward);
    type.Field("itemsFreeRewards", &PlayerLevelData::itemsFreeRewards).Names(rewardItem);
    type.Field("setUnlock", &PlayerLevelData::setUnlock).Names(rewardItem);
}

DESCRIBE(MirelGiftData, DataAsset) {
    type.Field("levelRequired", &MirelGiftData::levelRequired).Required();
    type.Field("rewardsAmount", &MirelGiftData::rewardsAmount);
    type.Field("itemRewards", &MirelGiftData::itemRewards).Required().Names(rewardItem);
    type.Field("minutesRealod", &MirelGiftData::minutesRealod);
}

DESCRIBE(ProgressPassLevelData, DataAsset) {
    type.Field("level", &ProgressPassLevelData::level);
    type.Field("coinsReward", &ProgressPassLevelData::coinsReward);
    type.Field("gemsReward", &ProgressPassLevelData::gemsReward);
    type.Field("questsToAssign", &ProgressPassLevelData::questsToAssign).Required();
    type.Field("questTarget", &ProgressPassLevelData::questTarget).Required();
    type.Field("itemsReward", &ProgressPassLevelData::itemsReward).Names(rewardItem);
}

void ProgressPassLevelData::Validate(engine::Problems& problems) const {
    // The two lists are paired by position. A mismatch is noted without returning, so unknown
    // quest titles are reported in the same pass.
    if (questsToAssign.size() != questTarget.size()) {
        problems.Add("each quest needs one target");
    }
    for (const std::string& title : questsToAssign) {
        if (!QuestDatabase::GetQuestByName(title)) {
            problems.Add("there is no quest {}", title);
        }
    }
}

} // namespace trovelle
