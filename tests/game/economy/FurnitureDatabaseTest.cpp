/*
 * The furniture shop's choice of deals is tested from the saved store data through to the weighted
 * draws behind it. The database ranks quest items and newly unlocked ones ahead of drawn products,
 * and the draws favour certain rooms and remember what they have used. Tests build the manager
 * from its asset, and building it a second time in one test stands for a restart, with the saved
 * records carried over.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/Validation.hpp"
#include "engine/base/Record.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/economy/store/SetsDatabaseManager.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "support/Frames.hpp"
#include "support/Tutorial.hpp"

namespace trovelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tutorial is finished before the manager is built, so the manager starts from that state.
Ref<FurnitureDatabaseManager> NewDatabase() {
    support::FinishTutorial();
    return support::Build(R"({"use": "scenes/game/managers/FurnitureDatabase"})")
        ->GetComponent<FurnitureDatabaseManager>();
}

int IdOf(const std::string& name) {
    return engine::Assets::Require<InventoryItemData>("Items/furniture/" + name)->ID();
}

std::vector<int> IdsOf(const FurnitureDraws::Products& products) {
    std::vector<int> ids;
    std::ranges::transform(products, std::back_inserter(ids),
                           [](const auto& each) { return each->inventoryId(); });
    return ids;
}

// The id must belong to a floor, wall or similar material, because the cast item is used
// unchecked.
FloorWallType MaterialTypeOf(int id) {
    return DecorationItemsDatabase::GetItemByInventoryID(id).As<MaterialDecorationItemData>()->MaterialType();
}

TEST(FurnitureDatabase, DealsAreQuestsThenNewestThenDrawsThenMaterials) {
    const auto database = NewDatabase();
    const int wanted = IdOf("peach_sofa");
    const int unlocked = IdOf("clam_bed");
    database->TryAddQuestFurniture(wanted);
    // Ids arrive as text: "word" is skipped as no number, and the repeated id is kept once.
    database->AddUnlockedItems({std::to_string(unlocked), "word", std::to_string(unlocked)}, false);
    EXPECT_THAT(database->StoresDatas().unlockedFurnitures, ElementsAre(unlocked));

    const auto ids = IdsOf(database->GetPoolFurniture(6));
    // Six different ids are needed before the cells are read one by one. They are the quest, the
    // unlocked item, two draws from one set, a floor and a shelf.
    ASSERT_EQ(std::set(ids.begin(), ids.end()).size(), 6u);
    EXPECT_EQ(ids[0], wanted);
    EXPECT_EQ(ids[1], unlocked);
    EXPECT_EQ(FurnitureDatabaseManager::GetSetId(ids[2]), FurnitureDatabaseManager::GetSetId(ids[3]));
    EXPECT_EQ(MaterialTypeOf(ids[4]), FloorWallType::Floor);
    EXPECT_EQ(MaterialTypeOf(ids[5]), FloorWallType::Shelves);
}

TEST(FurnitureDatabase, EveryDrawFillsItsCellsWithoutRepeats) {
    const auto database = NewDatabase();
    // The draws are random, so the check is repeated, and the newest item is added again before
    // each one.
    for (int draw = 0; draw < 50; ++draw) {
        // A newest material is also the reserved one.
        database->AddNewsetsItems({database->GetProductByID(IdOf("checker_floor"))});
        const auto ids = IdsOf(database->GetPoolFurniture(8));
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 8u);
    }
    // When more is asked for than the catalogue can give, the pool comes out short instead of
    // repeating products.
    EXPECT_LT(database->GetPoolFurniture(1000).size(), 1000u);
}

TEST(FurnitureDatabase, AQuestTakesASpareDealButNeverTheLastSlotOfADraw) {
    const auto database = NewDatabase();
    const int first = IdOf("clam_bed");
    const int second = IdOf("coral_table");
    // A reference to the live data, so the changes made by the quests below can be read from it
    // directly.
    auto& deals = database->StoresDatas().datas.front().items;
    deals = {{IdOf("peach_sofa"), true, true}, {second}};
    // coral_table is already on offer and takes no further slot. clam_bed replaces peach_sofa in
    // the first deal, which becomes unsold, and starfish_rug leaves both deals as they are.
    for (const int id : {second, first, IdOf("starfish_rug")}) {
        database->TryAddQuestFurniture(id);
    }
    EXPECT_EQ(deals[0].productId, first);
    EXPECT_FALSE(deals[0].isSold);
    EXPECT_EQ(deals[1].productId, second);
    // With room for two, the quest asked for first leads, and the other cell does not go to the
    // next quest, clam_bed.
    EXPECT_THAT(IdsOf(database->GetPoolFurniture(2)), ElementsAre(second, testing::Ne(first)));
}

TEST(FurnitureDatabase, ARestartKeepsWhatWasUnlockedButNotItsNewTag) {
    const int id = IdOf("clam_bed");
    NewDatabase()->AddUnlockedItems({std::to_string(id)}, true);
    // The second database reads what the first one saved: the unlocked list comes back, the list
    // of new items starts empty.
    const auto& stores = NewDatabase()->StoresDatas();
    EXPECT_THAT(stores.unlockedFurnitures, ElementsAre(id));
    EXPECT_TRUE(stores.newFurnitures.empty());
}

TEST(FurnitureDatabase, AStoreIsSavedInItsOwnOrderAndKeepsItsFirstClaim) {
    const auto claimed = engine::DateTime(2026, 3, 4, 10, 30, 0);
    auto database = NewDatabase();
    auto& store = database->StoresDatas().datas.front();
    store.timesClaimedAd = 2;
    store.firstClaimedDate = claimed;
    // The fields were changed directly in the data, so they have to be saved before a new database
    // can read them.
    database->SaveStoresDatas();

    const std::string text = engine::ToJson(database->StoresDatas().datas.front());
    std::vector<std::size_t> places;
    for (const char* key : {"items", "UsedItems", "QuestItems", "adOffer", "timesClaimedAd",
                            "firstClaimedDate", "nextReload", "isAdOnCooldown", "id"}) {
        // The quotes keep a key from being found inside a longer one, such as "id" in "productId".
        // Rising positions mean that the keys were written in the listed order.
        places.push_back(text.find('"' + std::string(key) + '"'));
    }
    EXPECT_TRUE(std::ranges::is_sorted(places)) << text;

    // After a restart the claims still count from the first one, so the window has not ended.
    const auto& reloaded = NewDatabase()->StoresDatas().datas.front();
    EXPECT_EQ(reloaded.timesClaimedAd, 2);
    EXPECT_EQ(reloaded.firstClaimedDate, claimed);
}

TEST(FurnitureDatabase, AStoreSellsOnlyWhatItsShelvesCanShow) {
    // Each manager is given a store from the other side: furniture gets clothes, and dressing gets
    // furniture.
    const struct {
        std::string path;
        std::string manager;
        std::string problem;
    } cases[] = {
        {"test/FurnitureManager",
         R"({"FurnitureDatabaseManager": {"furnitureStore": "Stores/wearables/AllDressing"}})",
         "which is not in the decoration item database"},
        {"test/DressingManager", R"({"use": "scenes/game/managers/DressingDatabaseManager",
             "DressingDatabaseManager": {"dressingStores": ["Stores/furniture/NewHome"]}})",
         "sells birch_shelf, which is not in the dressing item database"},
    };
    for (const auto& each : cases) {
        support::Provide(each.path, each.manager);
        // Contains lets other problems be reported next to the expected one.
        EXPECT_THAT(engine::Validation::Check(each.path), testing::Contains(HasSubstr(each.problem)));
    }
}

TEST(FurnitureDraws, FavourTheLastRoomAndGoThroughASetBeforeRepeating) {
    EXPECT_EQ(FurnitureDraws::GetRandomWeightedIndex({0, -2}), -1);
    EXPECT_EQ(FurnitureDraws::GetRandomWeightedIndex({-2, 0, 3}), 2);

    const auto room = engine::Assets::Require<RoomInventoryData>("Items/house/rooms/Room3");
    const NStoreObject& store = *room->FurnitureSetToUnlock().front();
    const FurnitureDraws::Favour favour{room, FurnitureDraws::AllRooms()};
    // The favoured room's own product weighs 5 and peach_sofa, from outside it, weighs 1. The
    // weights keep the order of the products.
    EXPECT_THAT(FurnitureDraws::SetWeights(
                    {store.GetAllProducts().front(), NStoreObject::GetProduct(IdOf("peach_sofa"))}, favour),
                ElementsAre(5, 1));

    // The list is handed to each draw in turn, which is how a draw knows what the earlier ones
    // took. Three draws of three make nine entries, so the set was not started over on the way.
    std::vector<int> used;
    for (int draw = 0; draw < 3; ++draw) {
        FurnitureDraws::DrawInSet(3, store, used, favour);
    }
    EXPECT_EQ(used.size(), 9u);
}

TEST(SetsDatabase, WeighsBySetFromItsOwnRoomsAndGoesThroughTheSetsBeforeRepeating) {
    const auto sets = support::Build(R"({"use": "scenes/game/managers/SetsDatabase"})")
                          ->GetComponent<SetsDatabaseManager>();
    const auto teacup = engine::Assets::Require<NStoreObject>("Stores/furniture/TeacupFurniture");
    const auto teacupProduct = teacup->GetAllProducts().front();
    EXPECT_EQ(sets->GetRoomByProduct(teacupProduct),
              engine::Assets::Require<RoomInventoryData>("Items/house/rooms/Room2"));
    // A product that belongs to no room's set gives null, not some default room.
    EXPECT_EQ(sets->GetRoomByProduct(NStoreObject::GetProduct(IdOf("peach_sofa"))), nullptr);

    const NStoreObject& store = *sets->SetsStore();
    const auto products = store.GetAllProducts();
    EXPECT_THAT(sets->SetWeights({teacupProduct, products.front()}), ElementsAre(5, 1));

    // Two draws of one product share this list. Both sizes must be 2: the second draw took another
    // product, and the list was not cleared between them.
    std::vector<int> used;
    std::set<int> drawn;
    for (int draw = 0; draw < 2; ++draw) {
        for (const auto& product : sets->GetPoolSetsInSet(1, store, used)) {
            drawn.insert(product->inventoryId());
        }
    }
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_EQ(used.size(), 2u);
}

} // namespace
} // namespace trovelle
