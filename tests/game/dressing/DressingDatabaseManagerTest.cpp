#include "game/dressing/DressingDatabaseManager.hpp"

#include <gtest/gtest.h>

#include "Dressed.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/trading/NStoreObject.hpp"

namespace trovelle {
namespace {

class Dressing : public testing::Test {
protected:
    std::set<int> Pool(int needed, const std::vector<int>& current = {}) const {
        std::set<int> picked;
        for (const auto product : manager->GetPoolDressing(needed, current)) {
            picked.insert(product->inventoryId());
        }
        return picked;
    }

    /// Gives the player all but the first few of the catalogue.
    void LeaveUnowned(size_t count) const {
        for (size_t index = count; index < ids.size(); ++index) {
            manager->GetInventoryByID(ids[index])->SetAmount(1);
        }
    }

    Ref<DressingDatabaseManager> manager = engine::Instantiate(
        engine::Assets::Require<DressingDatabaseManager>("scenes/game/managers/DressingDatabaseManager"));
    std::vector<int> ids = manager->AllDressingStore()->ItemIds();
};

TEST_F(Dressing, CurrentDealsStayOutOfThePoolOnlyWhileEnoughOthersAreLeft) {
    LeaveUnowned(5);
    EXPECT_EQ(Pool(2, {ids[0], ids[1], ids[2]}), (std::set{ids[3], ids[4]}));
    EXPECT_EQ(Pool(4, {ids[0], ids[1], ids[2]}), (std::set{ids[1], ids[2], ids[3], ids[4]}));
    EXPECT_EQ(manager->GetLeftItems({ids[0], ids.back()}), 4);
    EXPECT_EQ(manager->GetLeftPoolDressing().size(), 5u);
    EXPECT_TRUE(Pool(0).empty());
}

TEST_F(Dressing, TheEndOfTheCatalogueMakesUpTheNumberWhenLittleIsLeftToBuy) {
    LeaveUnowned(1);
    EXPECT_EQ(Pool(3), (std::set{ids[0], ids.end()[-2], ids.end()[-1]}));
    EXPECT_TRUE(manager->HasDressToBuy());
    manager->UnlockAllDressings();
    EXPECT_FALSE(manager->HasDressToBuy());
}

TEST_F(Dressing, ARandomClothIsOneOfTheDealsOrComesFromThePoolBeforeThereAreAny) {
    LeaveUnowned(1);
    EXPECT_EQ(manager->GetRandomClothInStorePool(), ids[0]);
    SavedRecord<StoreTab::ItemListData>("Dressing:StoreItems").Save({.items = {{.productId = 77}}});
    EXPECT_EQ(manager->GetRandomClothInStorePool(), 77);
}

TEST_F(Dressing, WeightsOfZeroOrLessAreNeverDrawn) {
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(DressingDatabaseManager::GetRandomWeightedIndex({0, -3, 2, 0}), 2);
    }
    EXPECT_EQ(DressingDatabaseManager::GetRandomWeightedIndex({0, 0}), -1);
    EXPECT_EQ(DressingDatabaseManager::GetRandomWeightedIndex({}), -1);
}

TEST_F(Dressing, OutfitsAreListedByStoreWithTheBareSetApart) {
    const auto outfits = engine::Assets::Require<NStoreObject>("Stores/wearables/Outfits");
    Dress("BearSuit")->InventoryItemData()->SetAmount(1);
    EXPECT_EQ(manager->GetMyDressingsByStore(*outfits),
              DressList({Dress("WorkDungarees"), Dress("BearSuit"), Dress("DaisySundress")}));
    EXPECT_EQ(manager->GettOffDressByStore(*outfits), manager->OffSet());
    EXPECT_EQ(manager->OffSet()->FullID(), 100010023);
}

TEST_F(Dressing, APreviewForgetsWhatWasTriedOn) {
    const auto preview = MakeDoll();
    for (const char* name : {"FrogHat", "BearSuit", "Pigtails"}) {
        preview->AddDressPersonalization(Dress(name));
    }
    manager->WearSavedLook(*preview);
    EXPECT_EQ(Shown(preview, "Hat"), "");
    EXPECT_EQ(Shown(preview, "HairFull"), "SoftBob");
    EXPECT_EQ(Shown(preview, "TopTrunk"), "SunnyTee");
}

TEST_F(Dressing, ACollectionIsLockedByItsItemsOrAMissingPreset) {
    auto isUnlocked = [count = 0](std::string_view fields) mutable {
        const std::string path = fmt::format("test/Collection{}", ++count);
        support::Provide(path, fmt::format(R"({{ "type": "DressingSetData", {} }})", fields));
        return engine::Assets::Require<DressingSetData>(path)->IsUnlocked();
    };
    EXPECT_TRUE(isUnlocked(R"("requiredItems": [{ "itemData": "Items/wearables/SunnyTee" }])"));
    EXPECT_FALSE(isUnlocked(R"("requiredItems": [{ "itemData": "Items/wearables/FrogHat" }])"));
    EXPECT_FALSE(isUnlocked(R"("excludedItems": ["Items/wearables/SunnyTee"])"));
    EXPECT_FALSE(isUnlocked(R"("dateModifierMode": "Preset")"));
}

} // namespace
} // namespace trovelle
