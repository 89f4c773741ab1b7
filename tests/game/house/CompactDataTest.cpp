/*
 * Checks how a compact's progress becomes one saved text and comes back from it, and how the zones
 * manager and the room's elements act on that progress. The bakery data and the zones manager are
 * separate assets that meet in the same state: a level raised through the manager shows up in the
 * bakery's saved text. A test stages a save by overwriting the text and then calling Initilize,
 * which reads it. Whatever must reach the text needs the tutorial finished first. Saved texts are
 * compared literally, so the order and spelling of their fields are part of what is held fixed.
 */
#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/house/compacts/elements/CompactUnlockablesManager.hpp"
#include "game/house/compacts/elements/UnlockableElementGrid.hpp"
#include "support/Frames.hpp"
#include "support/Tutorial.hpp"

namespace trovelle {
namespace {

using testing::HasSubstr;

class CompactDataTest : public testing::Test {
protected:
    static VariableBase& Saved() { return *SaveManager::GetPersistentVariableBase("Compacts:Brenn"); }

    Ref<CompactData> bakery = engine::Assets::Require<CompactData>("compacts/brenn");
    Ref<CompactZonesManager> zones =
        engine::Assets::Require<CompactZonesManager>("scenes/game/managers/CompactZones");
    // The same text is the area's id inside the compact's record and the key under which the
    // area's own room is saved.
    const std::string terrace = "Compacts:BrennWest";
    // Inventory id of the item that opening the bakery gives once.
    static constexpr int bakeryKey = 1500004;
};

TEST_F(CompactDataTest, ProgressWaitsInMemoryForTheTutorial) {
    bakery->Initilize();
    // The flag is set straight on the element's status, so nothing but SaveProgress can carry it
    // into the text.
    bakery->UnlockableDatas().front().status->isUnlocked = true;
    bakery->SaveProgress();
    EXPECT_EQ(Saved().Value(), "");

    support::FinishTutorial();
    // Initilize is not called again in between, so finding element 1 unlocked in the text shows
    // that the flag was kept in memory all along.
    bakery->SaveProgress();
    // Only the two ends are matched, which leaves the elements in the middle free to change.
    // Elements have numbers for ids, areas have texts.
    EXPECT_THAT(Saved().Value(), testing::StartsWith(R"({"saveStatus":[{"Id":1,"isUnlocked":true},)"));
    EXPECT_THAT(Saved().Value(),
                testing::EndsWith(R"({"Id":"Compacts:BrennEast","isUnlocked":false,"restorationLevel":0}],)"
                                  R"("isUnlocked":false,"hasBeenSeen":false,"SaveVersion":1})"));
}

TEST_F(CompactDataTest, ACompactOpensOnceAndOnlyFromItsLevel) {
    support::FinishTutorial();
    const auto currencies =
        support::Build(R"({ "use": "scenes/game/managers/Economy" })")->GetComponent<CurrencyController>();
    const auto cove = engine::Assets::Require<CompactData>("compacts/orlene");
    cove->Initilize();
    bakery->Initilize();
    // A level this high rules out the level as the reason that the other compact is not ready to
    // unlock: it is open already.
    currencies->SetLevel(99);
    EXPECT_TRUE(cove->IsUnlocked() && cove->HasBeenSeen());
    EXPECT_FALSE(cove->IsReadyUnlock());

    const auto key = InventoryDatabase::GetItemByID(bakeryKey);
    // One level short, the call must change nothing.
    currencies->SetLevel(bakery->LevelRequired() - 1);
    bakery->UnlockCompact();
    EXPECT_FALSE(bakery->IsUnlocked());
    currencies->SetLevel(bakery->LevelRequired());
    bakery->UnlockCompact();
    // The repeated call must not give the key again, so its amount stays 1 below.
    bakery->UnlockCompact();
    EXPECT_TRUE(bakery->IsUnlocked());
    // Opening and being seen are separate flags; unlocking sets the first and leaves the second
    // for later.
    EXPECT_FALSE(bakery->HasBeenSeen());
    EXPECT_EQ(key->GetAmount(), 1);
    EXPECT_THAT(Saved().Value(), HasSubstr(R"("isUnlocked":true,"hasBeenSeen":false)"));
}

TEST_F(CompactDataTest, AnOlderRecordGainsNewElementsAndKeepsRemovedOnes) {
    support::FinishTutorial();
    // The record names 99, which the bakery does not have, leaves out element 1, and has none of
    // the later fields such as hasBeenSeen.
    Saved().SetValueText(
        R"({"saveStatus":[{"Id":99,"isUnlocked":true},{"Id":2,"isUnlocked":true}],"isUnlocked":true})");
    bakery->Initilize();
    EXPECT_TRUE(bakery->IsUnlocked());
    EXPECT_FALSE(bakery->IsCompactComplated());

    bakery->SaveProgress();
    // Entries from the record keep their order and come first, then those it lacked are added as
    // locked: 99, 2, then 1. Dropping 99 would lose progress if that element ever returned.
    EXPECT_THAT(
        Saved().Value(),
        HasSubstr(R"([{"Id":99,"isUnlocked":true},{"Id":2,"isUnlocked":true},{"Id":1,"isUnlocked":false},)"));
}

TEST_F(CompactDataTest, AnAreaOffersSomethingAtEachLevelButItsLast) {
    support::FinishTutorial();
    bakery->Initilize();
    for (const auto& level : bakery->FindArea(terrace)->decorRestoration) {
        // Addresses are compared, so the manager must hand out the area's own list and not a copy
        // of it.
        EXPECT_EQ(zones->GetRestoreDecosByLevel("Brenn", terrace), &level.menuItems);
        zones->RestoreDecoLevelup("Brenn", terrace);
    }
    EXPECT_EQ(zones->GetRestoreDecosByLevel("Brenn", terrace), nullptr);

    // The area already stands at its last level, 2, so one more call must leave it there, in
    // memory and in the text.
    zones->RestoreDecoLevelup("Brenn", terrace);
    EXPECT_EQ(zones->GetGridRestoreLevel("Brenn", terrace), 2);
    EXPECT_THAT(Saved().Value(), HasSubstr(R"("restorationLevel":2)"));
}

// An area's level is a count, whoever wrote its text: below nothing it is none, and at the largest int it
// rises to the area's last rather than wrap round.
TEST_F(CompactDataTest, ARestorationLevelNeitherGoesBelowNothingNorWraps) {
    support::FinishTutorial();
    // Saved -4 counts as 0 and rises to 1, while adding one to 2147483647 would overflow an int,
    // so it ends at 2.
    for (const auto& [saved, reached] : {std::pair(-4, 1), std::pair(2147483647, 2)}) {
        // Doubled braces are literal ones to fmt; the single pair takes the level.
        Saved().SetValueText(fmt::format(
            R"({{"gridSaveStatus":[{{"Id":"Compacts:BrennWest","isUnlocked":true,"restorationLevel":{}}}]}})",
            saved));
        bakery->Initilize();
        zones->RestoreDecoLevelup("Brenn", terrace);
        EXPECT_EQ(zones->GetGridRestoreLevel("Brenn", terrace), reached) << saved;
    }
}

// Its rewards were paid when its last piece was uncovered. There is no screen here to open again.
TEST_F(CompactDataTest, ACompactThatIsCompleteAlreadyOnlySaves) {
    support::FinishTutorial();
    bakery->Initilize();
    // Every element is uncovered before the manager is built, so it meets a finished compact when
    // it starts.
    for (const auto& element : bakery->UnlockableDatas()) {
        element.status->isUnlocked = true;
    }
    const auto room = support::Build(R"({"CompactUnlockablesManager": {"data": "compacts/brenn"}})")
                          ->GetComponent<CompactUnlockablesManager>();
    support::RunFrames();
    EXPECT_TRUE(room->UnlockablesElements().empty());

    // With no elements built, saving must still write the progress held by the data, down to
    // element 5.
    room->SaveProgress();
    EXPECT_THAT(Saved().Value(), HasSubstr(R"({"Id":5,"isUnlocked":true})"));
}

// Opening the compact anew would clear its room, and each element uncovered again would give its furniture
// twice.
TEST_F(CompactDataTest, ALostRecordIsReadBackFromTheRoomItsProgressFurnished) {
    support::FinishTutorial();
    // All of the bread rack, and the biscuit table without one of its stools, as if bought in the store.
    const std::string room = R"({"placeables": [{"id": 7003}, {"id": 7010}, {"id": 7011},
        {"id": 7006, "stackedPlaceables": [{"id": 7007}]}, {"id": 7005}, {"id": 7004}]})";
    // A record can be lost in three ways here: empty, valid JSON of the wrong shape, or cut off in
    // the middle.
    for (const std::string lost : {"", "[1,2]", R"({"saveStatus":[{"Id":1,"isUn)"}) {
        SCOPED_TRACE(lost);
        Saved().SetValueText(lost);
        SaveManager::SetPersistentVariable("Compacts:BrennRoom", room);
        bakery->Initilize();
        EXPECT_TRUE(bakery->IsUnlocked() && bakery->HasBeenSeen());
        // An element is taken as uncovered only if all its furniture stands in the room. The first
        // is whole; the second lacks a stool and stays locked.
        EXPECT_TRUE(bakery->UnlockableDatas().at(0).status->isUnlocked);
        EXPECT_FALSE(bakery->UnlockableDatas().at(1).status->isUnlocked);
    }

    // The room still holds its furniture from the last pass, yet a record that can be read wins
    // over it, even one that names no elements.
    Saved().SetValueText(R"({"isUnlocked":true})");
    bakery->Initilize();
    EXPECT_FALSE(bakery->UnlockableDatas().at(0).status->isUnlocked) << "a readable record is believed";

    // With both the record and the room empty there is nothing to recover from, as for a new
    // player.
    Saved().SetValueText("");
    SaveManager::SetPersistentVariable("Compacts:BrennRoom", std::string());
    bakery->Initilize();
    EXPECT_FALSE(bakery->IsUnlocked() || bakery->HasBeenSeen()) << "a new compact stays closed";
}

// Locked again, the area would cover the player's furniture, and opening it anew would give its decorations
// twice.
TEST_F(CompactDataTest, ALostRecordReopensTheAreasThatHoldFurniture) {
    support::FinishTutorial();
    SaveManager::SetPersistentVariable(terrace, std::string(R"({"placeables": [{"id": 10707006}]})"));
    SaveManager::SetPersistentVariable("Compacts:BrennEast", std::string(R"({"placeables": []})"));
    const auto opened = [this](const std::string& area) {
        return bakery->FindArea(area)->status->isUnlocked;
    };
    for (const std::string lost : {"", "[1,2]", R"({"gridSaveStatus":[{"Id":"Compacts:Br)"}) {
        SCOPED_TRACE(lost);
        Saved().SetValueText(lost);
        bakery->Initilize();
        EXPECT_TRUE(opened(terrace));
        EXPECT_FALSE(opened("Compacts:BrennEast")) << "a locked area's room is saved empty";
    }

    // The area is listed without isUnlocked, which reads as locked, and the furniture still saved
    // under its key does not override that.
    Saved().SetValueText(R"({"gridSaveStatus":[{"Id":"Compacts:BrennWest","restorationLevel":1}]})");
    bakery->Initilize();
    EXPECT_FALSE(opened(terrace)) << "a readable record is believed";
}

// At level 2 the bakery's first two elements come next; those of levels 4, 5 and 7 wait faintly.
TEST_F(CompactDataTest, OnlyTheGhostsOfTheNextLevelAreDrawnInFull) {
    support::FinishTutorial();
    const auto currencies =
        support::Build(R"({ "use": "scenes/game/managers/Economy" })")->GetComponent<CurrencyController>();
    support::Build(R"({ "use": "scenes/game/managers/Decoration" })");
    // The level is set before the room is built, so its elements start out at level 2.
    currencies->SetLevel(2);
    bakery->Initilize();
    const auto room =
        support::Build(
            R"({"use": "compacts/parts/Room", "CompactUnlockablesManager": {"data": "compacts/brenn"}})")
            ->GetComponent<CompactUnlockablesManager>();
    support::RunFrames();
    const auto ghostAlpha = [](const UnlockableElementGrid& element) {
        return element.GetNode()
            .Find("Looks/Locked/Ghost")
            ->GetComponent<engine::SpriteRenderer>()
            ->GetColor()
            .a;
    };
    const auto elements = room->UnlockablesElements();
    // Stops the test here if the count differs, since the indexes below reach 4.
    ASSERT_EQ(elements.size(), 5);
    // Full strength is measured on the first element and not written as a number, so the artwork's
    // alpha may change; a faint ghost need only be below half of it.
    const float full = ghostAlpha(*elements[0]);
    EXPECT_EQ(ghostAlpha(*elements[1]), full);
    for (const int far : {2, 3, 4}) {
        EXPECT_LT(ghostAlpha(*elements[far]), full / 2) << far;
    }

    // At level 3 the element of level 4 turns full while that of level 5 stays faint.
    currencies->SetLevel(3);
    support::RunFrames();
    EXPECT_EQ(ghostAlpha(*elements[2]), full) << "a level up brings the next ones in";
    EXPECT_LT(ghostAlpha(*elements[3]), full / 2);
}

TEST(CompactZones, MustListACompact) {
    support::Provide("test/NoCompacts", R"({"CompactZonesManager": {"compactDatas": []}})");
    EXPECT_THAT(engine::Validation::Check("test/NoCompacts"),
                testing::Contains(HasSubstr("lists no compact")));
}

TEST_F(CompactDataTest, UnknownIdsFindNothing) {
    bakery->Initilize();
    EXPECT_FALSE(zones->IsGridUnlocked("Nobody", terrace));
    EXPECT_EQ(zones->GetRestoreDecosByLevel("Brenn", "Nowhere"), nullptr);
    // Unlike the lookups above, this one falls back to the first compact listed and not to null,
    // which needs a list that is not empty.
    EXPECT_EQ(zones->GetCompactZoneByID(9), zones->CompactDatas().front());
}

} // namespace
} // namespace trovelle
