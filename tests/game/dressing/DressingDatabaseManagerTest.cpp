/*
 * The wardrobe's manager is tested on which clothes it offers for sale, how it lists owned ones
 * and when a collection is unlocked. The fixture builds a manager and takes the catalogue's ids
 * from its store; tests then shape ownership through the inventory and look at the pool that
 * results. The last tests go through the real wardrobe screen and the full dress catalogue.
 */
#include "game/dressing/DressingDatabaseManager.hpp"

#include <gtest/gtest.h>

#include "Dressed.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/trading/NStoreObject.hpp"

namespace trovelle {
namespace {

/// The categories of every group of the wardrobe, in the order of the screen.
std::vector<engine::Json> CategoriesIn(const engine::Json& node) {
    std::vector<engine::Json> categories;
    // A node's own categories come before those of its children, and children are visited depth
    // first, so the result keeps the order of the document.
    if (const engine::Json* group = node.Find("DressingButtonSubCategory")) {
        categories = (*group)["mySubcategories"].Items();
    }
    if (const engine::Json* children = node.Find("children")) {
        for (const engine::Json& child : children->Items()) {
            std::ranges::copy(CategoriesIn(child), std::back_inserter(categories));
        }
    }
    return categories;
}

class Dressing : public testing::Test {
protected:
    // The set makes the comparison independent of the order of drawing, and a product drawn twice
    // would leave it too small.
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
    // Initialised from the manager, so it has to be declared after it. The order is that of the
    // catalogue, which the tests use to pick the first and last items.
    std::vector<int> ids = manager->AllDressingStore()->ItemIds();
};

TEST_F(Dressing, CurrentDealsStayOutOfThePoolOnlyWhileEnoughOthersAreLeft) {
    LeaveUnowned(5);
    // Ids 0 to 4 can still be bought and 0 to 2 are current deals. Two are needed and 3 and 4 are
    // left, so no current deal is used.
    EXPECT_EQ(Pool(2, {ids[0], ids[1], ids[2]}), (std::set{ids[3], ids[4]}));
    // Four are needed but only two others are left, so current deals fill the gap, starting from
    // the last of them: 2 and 1 come in and 0 stays out.
    EXPECT_EQ(Pool(4, {ids[0], ids[1], ids[2]}), (std::set{ids[1], ids[2], ids[3], ids[4]}));
    // Of the five items left, one is in the given list, which leaves four. The last item of the
    // catalogue is owned already and takes nothing off.
    EXPECT_EQ(manager->GetLeftItems({ids[0], ids.back()}), 4);
    EXPECT_EQ(manager->GetLeftPoolDressing().size(), 5u);
    EXPECT_TRUE(Pool(0).empty());
}

TEST_F(Dressing, TheEndOfTheCatalogueMakesUpTheNumberWhenLittleIsLeftToBuy) {
    LeaveUnowned(1);
    // One item is left to buy and three are asked for, so the last two of the catalogue are added
    // although the player owns them.
    EXPECT_EQ(Pool(3), (std::set{ids[0], ids.end()[-2], ids.end()[-1]}));
    EXPECT_TRUE(manager->HasDressToBuy());
    manager->UnlockAllDressings();
    EXPECT_FALSE(manager->HasDressToBuy());
}

TEST_F(Dressing, ARandomClothIsOneOfTheDealsOrComesFromThePoolBeforeThereAreAny) {
    LeaveUnowned(1);
    // No deals are saved yet, so the draw falls back on the pool, which holds a single item.
    EXPECT_EQ(manager->GetRandomClothInStorePool(), ids[0]);
    // A saved deal takes over from the pool, and its id is returned as it stands in the record.
    SavedRecord<StoreTab::ItemListData>("Dressing:StoreItems").Save({.items = {{.productId = 77}}});
    EXPECT_EQ(manager->GetRandomClothInStorePool(), 77);
}

TEST_F(Dressing, WeightsOfZeroOrLessAreNeverDrawn) {
    for (int draw = 0; draw < 20; ++draw) {
        // Index 2 has the only positive weight. The negative weight before it must not shift the
        // draw, and -1 is the answer when nothing can be drawn.
        EXPECT_EQ(DressingDatabaseManager::GetRandomWeightedIndex({0, -3, 2, 0}), 2);
    }
    EXPECT_EQ(DressingDatabaseManager::GetRandomWeightedIndex({0, 0}), -1);
    EXPECT_EQ(DressingDatabaseManager::GetRandomWeightedIndex({}), -1);
}

TEST_F(Dressing, OutfitsAreListedByStoreWithTheBareSetApart) {
    const auto outfits = engine::Assets::Require<NStoreObject>("Stores/wearables/Outfits");
    Dress("BearSuit")->InventoryItemData()->SetAmount(1);
    // The order is the store's, not that of getting them: BearSuit was added just now and still
    // stands in the middle. The bare set is left out and asked for separately.
    EXPECT_EQ(manager->GetMyDressingsByStore(*outfits),
              DressList({Dress("WorkDungarees"), Dress("BearSuit"), Dress("DaisySundress")}));
    EXPECT_EQ(manager->GettOffDressByStore(*outfits), manager->OffSet());
    EXPECT_EQ(manager->OffSet()->FullID(), 100010023);
}

TEST_F(Dressing, APreviewForgetsWhatWasTriedOn) {
    const auto preview = MakeDoll();
    // Hat, outfit and hair cover different parts, so the look worn afterwards has to replace or
    // clear each of them.
    for (const char* name : {"FrogHat", "BearSuit", "Pigtails"}) {
        preview->AddDressPersonalization(Dress(name));
    }
    manager->WearSavedLook(*preview);
    EXPECT_EQ(Shown(preview, "Hat"), "");
    EXPECT_EQ(Shown(preview, "HairFull"), "SoftBob");
    EXPECT_EQ(Shown(preview, "TopTrunk"), "SunnyTee");
}

TEST_F(Dressing, ACollectionIsLockedByItsItemsOrAMissingPreset) {
    // The counter gives each collection a path of its own, so that one case never loads the asset
    // of another. Doubled braces come out of fmt as single ones.
    auto isUnlocked = [count = 0](std::string_view fields) mutable {
        const std::string path = fmt::format("test/Collection{}", ++count);
        support::Provide(path, fmt::format(R"({{ "type": "DressingSetData", {} }})", fields));
        return engine::Assets::Require<DressingSetData>(path)->IsUnlocked();
    };
    // SunnyTee is owned from the start and FrogHat is not. Owning a required item unlocks, owning
    // an excluded one locks, and the mode Preset without a preset locks as well.
    EXPECT_TRUE(isUnlocked(R"("requiredItems": [{ "itemData": "Items/wearables/SunnyTee" }])"));
    EXPECT_FALSE(isUnlocked(R"("requiredItems": [{ "itemData": "Items/wearables/FrogHat" }])"));
    EXPECT_FALSE(isUnlocked(R"("excludedItems": ["Items/wearables/SunnyTee"])"));
    EXPECT_FALSE(isUnlocked(R"("dateModifierMode": "Preset")"));
}

// A category without a bare dress has no cell that takes its choice off, and the tutorial dresses the avatar
// from the third one.
TEST_F(Dressing, EachCategoryOfTheWardrobeHasABareDressAndTheThirdStartsWithTwoMore) {
    manager->UpdateMyInventory();
    std::vector<DressList> listed;
    for (const engine::Json& category : CategoriesIn(engine::Assets::Document("Popups/Dressing_Popup"))) {
        const bool byStore = category.Find("store") != nullptr;
        const auto store =
            byStore ? engine::Assets::Require<NStoreObject>(category["store"].AsText()) : nullptr;
        // A category may give up to two lists. One with a store is listed by that store in place
        // of its mask, while subCategoryMask is read in either case, so the position in the
        // results follows the screen.
        for (const char* mask : {"mask", "subCategoryMask"}) {
            if (byStore && std::string_view(mask) == "mask") {
                EXPECT_TRUE(manager->GettOffDressByStore(*store)) << category["categoryKey"].AsText();
                listed.push_back(manager->GetMyDressingsByStore(*store));
            } else if (const engine::Json* bits = category.Find(mask)) {
                EXPECT_TRUE(manager->GetOffDress(bits->AsInt()))
                    << category["categoryKey"].AsText() << " " << mask;
                listed.push_back(manager->GetMyDressings(bits->AsInt()));
            }
        }
    }
    // The third list is read next, so the test must stop here if there are fewer.
    ASSERT_GE(listed.size(), 3u);
    EXPECT_EQ(listed[2].size(), 2u);
}

TEST(DressDatabase, AnItemFindsTheFirstDressOfTheCatalogueThatItStandsFor) {
    const DressList all = DressDatabase::GetAllDressDatas();
    // An empty or tiny catalogue would let the loop below pass without proving much.
    ASSERT_GT(all.size(), 100u);
    for (const Ref<DressData> dress : all) {
        // A dress without an item searches for -1, for which the lookup has to return nothing.
        const int id = dress->InventoryItemData() ? dress->InventoryItemData()->ID() : -1;
        // Several dresses may stand for the same item, so the expected answer is found by a plain
        // search from the front of the catalogue.
        const auto first = std::ranges::find_if(all, [id](Ref<DressData> each) {
            return each->InventoryItemData() && each->InventoryItemData()->ID() == id;
        });
        EXPECT_EQ(DressDatabase::GetDressByInventoryID(id), first != all.end() ? *first : nullptr)
            << dress->DataName();
    }
    EXPECT_FALSE(DressDatabase::GetDressByInventoryID(-1));
}

} // namespace
} // namespace trovelle
