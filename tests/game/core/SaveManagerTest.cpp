#include <gtest/gtest.h>

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/core/save/UserVariableBase.hpp"
#include "game/house/moving/NeighborhoodData.hpp"
#include "game/house/unlocking/RoomsManager.hpp"
#include "game/phone/feed/UserTrackerPosts.hpp"
#include "game/progression/quests/TrackedQuestsData.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;

const PersistentVariable<int> count("Sample:Count");
const PersistentVariable<int> fixed("Sample:Fixed");
const std::string fixedId = "00000000-0000-4000-8000-000000000001";

VariableBase& Sample(std::string_view name) {
    return *SaveManager::GetPersistentVariableBase({"Sample", name});
}

std::string ListWithFixed(std::string_view value) {
    return fmt::format(R"([{{"value":"{}","IdVariable":"{}"}}])", value, fixedId);
}

TEST(SaveManager, TheDeclaredDefaultWinsOverTheCallers) {
    bool usedDefault = false;
    EXPECT_EQ(SaveManager::GetPersistentVariable("Sample:Count:ignored", usedDefault, 1), 7);
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Sample:Unknown", 1), 1);

    count.SetValue(7);
    SaveManager::GetPersistentVariable(Sample("Count").IdVariable(), usedDefault, 1);
    EXPECT_FALSE(usedDefault);
}

TEST(SaveManager, ValuesOfEveryTypeSurviveARestart) {
    const auto moment = engine::DateTime(2024, 5, 5, 13, 45, 10).AddTicks(1234567);
    SaveManager::SetPersistentVariable("Sample:Flag", true);
    SaveManager::SetPersistentVariable("Sample:Name", "\"Zoë\"");
    SaveManager::SetPersistentVariable("Sample:Moment", moment);
    SaveManager::SetPersistentVariable("Sample:Spot", Vec2(1, 2));
    SaveManager::Serialize();
    engine::Runtime::Reset();

    EXPECT_EQ(Sample("Flag").Value(), "True");
    EXPECT_EQ(Sample("Name").Value(), "\"Zoë\"");
    EXPECT_EQ(Sample("Moment").Value(), "2024-05-05 13:45:10.1234567");
    EXPECT_EQ(Sample("Moment").GetValue<engine::DateTime>(), moment);
    EXPECT_EQ(Sample("Spot").GetValue<Vec2>(), Vec2(1, 2));
}

TEST(SaveManager, AWriteOfAnotherTypeStoresWhatCanBeReadBack) {
    SaveManager::SetPersistentVariable("Sample:Count", 2.5);
    EXPECT_EQ(count.Value(), 2);
    SaveManager::SetPersistentVariable("Sample:Count", true);
    EXPECT_EQ(count.Value(), 1);
    SaveManager::SetPersistentVariable("Sample:Flag", 3);
    EXPECT_EQ(Sample("Flag").Value(), "True");

    SaveManager::SetPersistentVariable("Sample:Count", engine::DateTime());
    SaveManager::SetPersistentVariable("Sample:Count", Vec2(1, 2));
    EXPECT_ANY_THROW(SaveManager::SetPersistentVariable("Sample:Count", "abc"));
    EXPECT_ANY_THROW(SaveManager::SetPersistentVariable("Sample:Count", 1e12));
    EXPECT_EQ(count.Value(), 1);
}

TEST(SaveManager, TheListIsWrittenThreeSecondsAfterTheLastChange) {
    fixed.SetValue(1);
    support::RunSeconds(2);
    fixed.SetValue(12);
    support::RunSeconds(2.9);
    EXPECT_EQ(SaveManager::MakeBackup(), "[]");
    support::RunSeconds(0.2);
    EXPECT_EQ(SaveManager::MakeBackup(), ListWithFixed("12"));
    EXPECT_FALSE(SaveController::Dirty());
}

TEST(SaveManager, UnknownAndEmptyEntriesAreWrittenBack) {
    Preferences::SetString("CollectionN",
                           R"([{"idvariable":"00000000-0000-4000-8000-000000000009","VALUE":"x"},
                                              {"value":null,"IdVariable":"00000000-0000-4000-8000-000000000001"}])");
    EXPECT_FALSE(fixed.Saved());
    SaveManager::Serialize();
    EXPECT_EQ(SaveManager::MakeBackup(),
              R"([{"value":"x","IdVariable":"00000000-0000-4000-8000-000000000009"},)"
              R"({"value":null,"IdVariable":"00000000-0000-4000-8000-000000000001"}])");
}

TEST(SaveManager, WhatCannotBeReadIsKept) {
    Preferences::SetString("CollectionN", "[{broken");
    EXPECT_EQ(count.Value(), 7);
    EXPECT_EQ(Preferences::GetString("Unreadable_CollectionN"), "[{broken");

    const SavedRecord<std::vector<int>> record("Sample:Name");
    EXPECT_TRUE(record.Load().empty());
    record.Save({1, 2});
    EXPECT_EQ(record.Load(), (std::vector{1, 2}));
    EXPECT_EQ(Preferences::GetString("Unreadable_Sample:Name"), "Ana");
}

TEST(SaveManager, ADamagedListKeepsItsWholeEntries) {
    Preferences::SetString(
        "CollectionN", fmt::format(R"([{{"value":"1","IdVariable":"x"}},{{"value":"12","IdVariable":"{}"}},)"
                                   R"({{"value":"{{\"value\":1}}","IdVar)",
                                   fixedId));
    SaveManager::Serialize();
    EXPECT_EQ(SaveManager::MakeBackup(), ListWithFixed("12"));
}

TEST(SaveManager, AValueOfAnotherTypeGivesWayToTheDefault) {
    for (const char* name : {"Count", "Share", "Wealth", "Flag", "Moment", "Spot"}) {
        Sample(name).SetValueText("[1,");
        SaveManager::Serialize();
        SaveManager::RestartCollection();
        EXPECT_FALSE(Sample(name).Saved()) << name;
        EXPECT_EQ(Preferences::GetString(fmt::format("Unreadable_Sample:{}", name)), "[1,");
    }
}

TEST(SaveManager, ARestoreReplacesEverythingOrNothing) {
    int restores = 0;
    SaveManager::OnSaveRestoreBackUp().Add(Callback<>::Unowned([&] { ++restores; }));
    count.SetValue(1);
    SaveManager::Serialize();
    const std::string stored = Preferences::GetString("CollectionN");
    std::string countless =
        R"([{"value":"1","IdVariable":"00000000-0000-0000-0000-000000000001","padding":[0)";
    for (int index = 0; index < 600'000; ++index) {
        countless += ",0";
    }
    countless += "]}]";
    const std::vector<std::string> damaged{
        "", "null", "{}", "[1]", R"([{"value":"1","IdVariable":"x"}])", countless};
    for (const std::string& broken : damaged) {
        EXPECT_FALSE(SaveManager::RestoreBackup(broken)) << broken.substr(0, 100);
    }
    // The next start would set the value aside, and with it what the player had.
    EXPECT_FALSE(SaveManager::RestoreBackup(ListWithFixed("lots")));
    EXPECT_EQ(Preferences::GetString("CollectionN"), stored);
    SaveManager::RestartCollection();
    EXPECT_EQ(count.Value(), 1);

    EXPECT_TRUE(SaveManager::RestoreBackup(ListWithFixed("5")));
    EXPECT_EQ(fixed.Value(), 5);
    EXPECT_EQ(count.Value(), 7);
    EXPECT_EQ(restores, 1);
}

// A record that its reader would set aside when it is first read, and with it that part of the game, leaves a
// backup unrestored, whether its reader's handle is a constant, or one of a family made by number such as the
// items', or a room's that the neighbourhood names, such as a house set's not in use; the same records,
// sound, are restored.
TEST(SaveManager, ABackupWithARecordThatCannotBeReadIsRefusedWhole) {
    engine::Assets::Require<NeighborhoodData>("neighborhoods/Town");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"House:Daisy", R"({"wallIDs":[],"trashOnFloor":2})", R"({"wallIDs":"x"})"},
        {"User:UserRooms", R"({"rooms":[{"roomInventoryId":1000002,"isUnlocked":true}]})",
         R"({"rooms":[{"roomInventoryId":-1,"isUnlocked":true}]})"},
        {"Quests:TrackedQuests", R"({"allQuests":[{"questId":{"id":19},"allTimeProgress":3}]})",
         R"({"allQuests":{"questId":19}})"},
        {"InventoryStoredData:InventoryItemStoredData_10101002", R"({"amount":3})", R"({"amount":"lots"})"},
        // The counts of the furniture that stands in the rooms, a text with a reader of its own.
        {"Rooms:FurnitureInUse", R"({"furnitureInUse":{"1001":2}})", R"({"furnitureInUse":{"1001":"two"}})"},
    };
    fixed.SetValue(1);
    SaveManager::Serialize();
    const std::string stored = Preferences::GetString("CollectionN");
    for (const auto& [path, sound, spoilt] : cases) {
        const engine::Guid id = SaveManager::GetPersistentVariableBase(path)->IdVariable();
        const auto backup = [&](const char* record) {
            return WriteSaveList({{engine::Guid::Parse(fixedId).value(), "5"}, {id, record}});
        };
        EXPECT_FALSE(SaveManager::RestoreBackup(backup(spoilt))) << path;
        EXPECT_EQ(Preferences::GetString("CollectionN"), stored) << path;
        EXPECT_EQ(fixed.Value(), 1) << path;
        EXPECT_TRUE(SaveManager::RestoreBackup(backup(sound))) << path;
        EXPECT_EQ(SaveManager::GetPersistentVariableBase(path)->Value(), sound);
        ASSERT_TRUE(SaveManager::RestoreBackup(stored));
    }
}

// A reader takes at most so many values from a record, and a backup at most so many from all of them: lists
// of hundreds of thousands, read at every start, had cost each a third of a second.
TEST(SaveManager, ABackupWhoseRecordsHoldCountlessValuesIsRefused) {
    const auto zeros = [](size_t count) { return engine::Join(std::vector<std::string>(count, "0"), ","); };
    fixed.SetValue(1);
    SaveManager::Serialize();
    const std::string stored = Preferences::GetString("CollectionN");
    const engine::Guid fixedGuid = engine::Guid::Parse(fixedId).value();
    const engine::Guid quests = SaveManager::GetPersistentVariableBase("Quests:TrackedQuests")->IdVariable();
    const std::string longList =
        fmt::format(R"({{"allQuests":[],"repeatableQuests":[],"x":[{}]}})", zeros(20'000));
    EXPECT_FALSE(SaveManager::RestoreBackup(WriteSaveList({{fixedGuid, "5"}, {quests, longList}})));
    // Each of these is readable alone, and all of them together hold more than a save does.
    std::vector<UserVariableBase> all = {{fixedGuid, "5"}};
    for (const char* path : {"Quests:TrackedQuests", "User:UserRooms", "User:Sessions",
                             "Store:NewestFurniture", "Store:ExtraSets", "User:GachaStoredList"}) {
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(path);
        ASSERT_NE(variable, nullptr) << path;
        const engine::Guid id = variable->IdVariable();
        const UserVariableBase entry{id, fmt::format(R"({{"x":[{}]}})", zeros(19'000))};
        EXPECT_TRUE(SaveManager::RestoreBackup(WriteSaveList({{fixedGuid, "5"}, entry}))) << path;
        all.push_back(entry);
    }
    ASSERT_TRUE(SaveManager::RestoreBackup(stored));
    EXPECT_FALSE(SaveManager::RestoreBackup(WriteSaveList(all)));
    EXPECT_EQ(Preferences::GetString("CollectionN"), stored);
    EXPECT_EQ(fixed.Value(), 1);
    ASSERT_TRUE(SaveManager::RestoreBackup(stored));
}

// A record is kept as the game writes it, with what its reader takes alone: members of no field, by the
// thousand in each of five records of a kept copy, had stayed in the save and been read at every start for
// nothing. A record of the game's own comes back as it went, and one already in the save is saved again
// without them as soon as it is read.
TEST(SaveManager, ARecordKeepsOnlyWhatTheGameReadsOfIt) {
    const char* path = "User:UserRooms";
    const std::string sound = R"({"rooms":[{"roomInventoryId":1000002,"isUnlocked":true}]})";
    const std::string written =
        R"({"rooms":[{"roomInventoryId":1000002,"isUnlocked":true,"isRepaired":false,)"
        R"("isCompleted":false,"dateToUnlock":"","startDateUnlock":""}]})";
    const std::string texts =
        engine::Join(std::vector<std::string>(19'000, R"("abcdefghijklmnopqrstuvwxyz01")"), ",");
    const std::string padded = fmt::format(
        R"({{"rooms":[{{"roomInventoryId":1000002,"zz":[1,2],"isUnlocked":true}}],"zz":[{}]}})", texts);
    fixed.SetValue(1);
    SaveManager::Serialize();
    const std::string stored = Preferences::GetString("CollectionN");
    const engine::Guid fixedGuid = engine::Guid::Parse(fixedId).value();
    VariableBase& rooms = *SaveManager::GetPersistentVariableBase(path);
    ASSERT_TRUE(SaveManager::RestoreBackup(WriteSaveList({{fixedGuid, "5"}, {rooms.IdVariable(), sound}})));
    EXPECT_EQ(rooms.Value(), sound);
    ASSERT_TRUE(SaveManager::RestoreBackup(WriteSaveList({{fixedGuid, "5"}, {rooms.IdVariable(), padded}})));
    EXPECT_EQ(rooms.Value(), written);
    EXPECT_EQ(fixed.Value(), 5);
    EXPECT_EQ(Preferences::GetString("CollectionN").find("abcdef"), std::string::npos);

    rooms.SetValueText(padded);
    const SavedRecord<RoomsManager::UserRoomsData> record(path);
    ASSERT_EQ(record.Load().rooms.size(), 1u);
    EXPECT_EQ(rooms.Value(), written);
    ASSERT_TRUE(SaveManager::RestoreBackup(stored));
}

// A list that the game writes of one entry a key holds each once, whoever wrote its text: a kept copy of
// 2,400 daily quests, its three over and over, had held every start and every opening of Goals for a fifth to
// a third of a second, and one of 3,000 polls had made the Neighbours screen lay out each. The first of a key
// stays, as it is the one that the game looks up.
TEST(SaveManager, AListOfOneEntryAKeyKeepsTheFirstOfEach) {
    const auto times = [](int count, std::string_view entries) {
        return engine::Join(std::vector<std::string>(count, std::string(entries)), ",");
    };
    const auto quest = [](int kind, int goal) {
        return fmt::format(R"({{"questId":{{"id":{}}},"progressOnStart":0,"isRedeemed":false,"goal":{}}})",
                           kind, goal);
    };
    const std::string quests = fmt::format(
        R"({{"repeatableQuests":[{},{}],"milestoneQuests":[{},{}],"allQuests":[{}]}})", quest(11, 5),
        times(1'000, quest(7, 3) + "," + quest(11, 9)), quest(19, 2), times(300, quest(19, 4)),
        times(200, R"({"questId":{"id":7},"allTimeProgress":3},{"questId":{"id":7},"allTimeProgress":8})"));
    const auto kept = SavedRecord<TrackedQuestsData>::Check(quests).kept;
    ASSERT_TRUE(kept);
    const auto read = engine::FromJson<TrackedQuestsData>(*kept).value();
    EXPECT_EQ(read.repeatableQuests, (std::vector<ActiveQuest>{{Quest::CleanTrash, 0, false, 5},
                                                               {Quest::PurchaseFurniture, 0, false, 3}}));
    EXPECT_EQ(read.milestoneQuests, (std::vector<ActiveQuest>{{Quest::PurchaseItems, 0, false, 2}}));
    EXPECT_EQ(read.allQuests, (std::vector<TrackedQuest>{{Quest::PurchaseFurniture, 3}}));

    const std::string posts = fmt::format(R"({{"currentPost":[{}]}})",
                                          times(1'000, R"({"id":"BestSeat","author":"a"},{"id":"Picnic"},)"
                                                       R"({"id":"BestSeat","author":"b"})"));
    const auto keptPosts = SavedRecord<UserTrackerPosts>::Check(posts).kept;
    ASSERT_TRUE(keptPosts);
    const auto feed = engine::FromJson<UserTrackerPosts>(*keptPosts).value();
    ASSERT_EQ(feed.currentPost.size(), 2u);
    EXPECT_EQ(feed.currentPost[0]->author, "a");
    EXPECT_EQ(feed.currentPost[1]->id, "Picnic");
    // The game's own lists come back as they went.
    EXPECT_FALSE(SavedRecord<TrackedQuestsData>::Check(engine::ToJson(read)).kept);
}

// A copy's quest that starts beyond its kind's counter, up to the largest int, would hold the day's quest or
// the pass's stage back until the counter passed it: it starts at the counter. The game's own record keeps
// such a start, which the pass leaves when it sets a counter back.
TEST(SaveManager, ACopysQuestsStartNoLaterThanTheirCounters) {
    const std::string copy =
        R"({"repeatableQuests":[{"questId":{"id":11},"progressOnStart":2147483647,"isRedeemed":false,"goal":8},)"
        R"({"questId":{"id":7},"progressOnStart":2,"isRedeemed":false,"goal":3}],)"
        R"("milestoneQuests":[{"questId":{"id":3},"progressOnStart":1000,"isRedeemed":false,"goal":1}],)"
        R"("allQuests":[{"questId":{"id":11},"allTimeProgress":3},{"questId":{"id":7},"allTimeProgress":4}]})";
    fixed.SetValue(1);
    SaveManager::Serialize();
    const std::string stored = Preferences::GetString("CollectionN");
    VariableBase& quests = *SaveManager::GetPersistentVariableBase("Quests:TrackedQuests");
    ASSERT_TRUE(SaveManager::RestoreBackup(WriteSaveList({{quests.IdVariable(), copy}})));
    const auto read = engine::FromJson<TrackedQuestsData>(quests.Value()).value();
    EXPECT_EQ(read.repeatableQuests, (std::vector<ActiveQuest>{{Quest::CleanTrash, 3, false, 8},
                                                               {Quest::PurchaseFurniture, 2, false, 3}}));
    EXPECT_EQ(read.milestoneQuests, (std::vector<ActiveQuest>{{Quest::RoomsUnlocked, 0, false, 1}}));
    EXPECT_FALSE(SavedRecord<TrackedQuestsData>::Check(engine::ToJson(read)).kept);

    quests.SetValueText(copy);
    const SavedRecord<TrackedQuestsData> record("Quests:TrackedQuests");
    EXPECT_EQ(record.Load().repeatableQuests[0].progressOnStart, 2147483647);
    EXPECT_EQ(record.Load().Progress(record.Load().milestoneQuests[0]), -1000);
    ASSERT_TRUE(SaveManager::RestoreBackup(stored));
}

TEST(SaveManager, Operations) {
    using enum VarOperations;
    const std::tuple<const char*, const char*, VarOperations, const char*, const char*> cases[] = {
        {"Count", "5", Addition, "10", "15"}, {"Share", "0.5", Addition, "0.25", "0.75"},
        {"Count", "7", Division, "2", "3"},   {"Count", "-7", Modulus, "3", "-1"},
        {"Wealth", "81", Floor, "2", "9"},    {"Count", "64", Floor, "3", "4"},
        {"Count", "0", Negation, "", "0"},    {"Flag", "True", Negation, "", "False"},
        {"Name", "Bo", Negation, "", "Bo"},   {"Name", "Bo", Reset, "", "Ana"},
    };
    for (const auto& [name, before, operation, operand, after] : cases) {
        Sample(name).SetValueText(before);
        SaveManager::OperationsOnVariables list{{{Sample(name).StringIdVariable(), operand, operation}}};
        SaveManager::JSONAssimilation(engine::ToJson(list));
        EXPECT_EQ(Sample(name).Value(), after) << before << " " << engine::EnumName(operation);
    }
    EXPECT_ANY_THROW(SaveManager::ApplyOperation(Sample("Count"), {"", "0", Division}));
}

// Each write had told every listener of the coins, the HUD and each compact's badges among them, to look
// again.
TEST(SaveManager, AListOfOperationsTellsEachVariablesListenersOnceOfWhatItLeaves) {
    using enum VarOperations;
    std::vector<std::string> heard;
    Sample("Count").ChangeVariableEvent.Add(
        Callback<>::Unowned([&] { heard.push_back(std::to_string(count.Value()) + "c"); }));
    Sample("Name").ChangeVariableEvent.Add(
        Callback<>::Unowned([&] { heard.push_back(Sample("Name").Value()); }));
    count.SetValue(0);
    heard.clear();
    SaveManager::OperationsOnVariables list;
    for (int index = 0; index < 480; ++index) {
        list.Variables.push_back({Sample("Count").StringIdVariable(), "1", Addition});
    }
    list.Variables.push_back({Sample("Name").StringIdVariable(), "Bo", Assign});
    SaveManager::VariablesAssimilation(list.Variables);
    EXPECT_EQ(heard, (std::vector<std::string>{"480c", "Bo"}));

    // One that throws leaves what the others wrote, and its listeners are told of that too.
    heard.clear();
    list.Variables = {{Sample("Count").StringIdVariable(), "2", Addition},
                      {Sample("Count").StringIdVariable(), "0", Division}};
    EXPECT_ANY_THROW(SaveManager::VariablesAssimilation(list.Variables));
    EXPECT_EQ(heard, (std::vector<std::string>{"482c"}));
}

TEST(SaveManager, ACountNeverGoesBelowNothing) {
    using enum VarOperations;
    VariableBase& stock = Sample("Stock");
    const std::tuple<VarOperations, const char*, const char*> cases[] = {
        {Assign, "-5", "0"},   {Subtraction, "100", "0"}, {Negation, "", "0"},
        {Addition, "-2", "1"}, {Assign, "12", "12"},
    };
    for (const auto& [operation, operand, after] : cases) {
        stock.SetValueText("3");
        SaveManager::OperationsOnVariables list{{{stock.StringIdVariable(), operand, operation}}};
        SaveManager::JSONAssimilation(engine::ToJson(list));
        EXPECT_EQ(stock.Value(), after) << engine::EnumName(operation) << " " << operand;
    }
    SaveManager::SetPersistentVariable("Sample:Stock", -1);
    EXPECT_EQ(stock.Value(), "0");

    // A save or a cloud copy that owes some is not taken as it is.
    const std::string owing =
        fmt::format(R"([{{"value":"-500","IdVariable":"{}"}}])", stock.StringIdVariable());
    EXPECT_FALSE(SaveManager::RestoreBackup(owing));
    EXPECT_EQ(stock.Value(), "0");
    Preferences::SetString("CollectionN", owing);
    SaveManager::RestartCollection();
    EXPECT_EQ(stock.Value(), "3");
    EXPECT_EQ(Preferences::GetString("Unreadable_Sample:Stock"), "-500");
}

TEST(SaveManager, TheGamesCountsNeitherGoBelowNothingNorWrap) {
    for (const char* path :
         {"User:PlayerLevel", "Quests:TotalQuestsFinished", "DailyReward:DaysClaimed", "Gift:ClaimedToday",
          "Gift:ClaimedTotal", "Adverts:FreeCoinsUses", "Marketing:TotalSessions", "System:Level"}) {
        const PersistentVariable<int> counted{VariableKey(path)};
        counted.SetValue(-3);
        EXPECT_EQ(counted.Value(), 0) << path;
        counted.SetValue(std::numeric_limits<int>::max());
        counted.Increment();
        EXPECT_EQ(counted.Value(), counted.Body()->Most().value_or(std::numeric_limits<int>::max())) << path;

        const std::string owing =
            fmt::format(R"([{{"value":"-7","IdVariable":"{}"}}])", counted.Body()->StringIdVariable());
        EXPECT_FALSE(SaveManager::RestoreBackup(owing)) << path;
    }
}

TEST(SaveManager, AValueBeyondItsBoundsIsNeitherRestoredNorReadNorWritten) {
    // The zone names a place, the advert's uses are those of a day, the level is one of the table's.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"User:Zone", "-1", "-1"},
        {"User:Zone", "2147483647", "2147483647"},
        {"User:Zone", "5", "5"},
        {"Adverts:FreeCoinsUses", "2147483647", "3"},
        {"Adverts:FreeCoinsUses", "4", "3"},
        {"User:PlayerLevel", "2147483647", "20"},
        {"System:Level", "21", "20"},
    };
    for (const auto& [path, beyond, written] : cases) {
        VariableBase& variable = *SaveManager::GetPersistentVariableBase(path);
        const auto list = [&](std::string_view value) {
            return fmt::format(R"([{{"value":"{}","IdVariable":"{}"}},{{"value":"5","IdVariable":"{}"}}])",
                               value, variable.StringIdVariable(), fixedId);
        };
        Preferences::DeleteAll();
        SaveManager::RestartCollection();
        EXPECT_FALSE(SaveManager::RestoreBackup(list(beyond))) << path << " " << beyond;
        EXPECT_EQ(fixed.Value(), 0) << path;
        // The default and the bounds themselves are held.
        EXPECT_TRUE(SaveManager::RestoreBackup(list(variable.DefaultValue()))) << path;
        EXPECT_TRUE(SaveManager::RestoreBackup(list(std::to_string(*variable.Most())))) << path;

        // The start sets it aside, as it does any value that it cannot read.
        Preferences::SetString("CollectionN", list(beyond));
        SaveManager::RestartCollection();
        EXPECT_EQ(variable.Value(), variable.DefaultValue()) << path;
        EXPECT_EQ(Preferences::GetString(fmt::format("Unreadable_{}", path)), beyond) << path;

        // A write brings an amount within its bounds; a zone has no nearest place to stand for the one meant.
        variable.SetValueText(beyond);
        EXPECT_EQ(variable.Value(), written) << path;
    }
}

TEST(SaveManager, AnOldSaveIsOnDiskInTheNewLayoutBeforeItsKeyGoes) {
    support::Provide("SaveManager/Collections", R"({"DataBase": {"m_keys": ["A"], "m_values": [{"Collection":
        {"m_keys": ["x"], "m_values": [{"idData": "00000000-0000-4000-8000-000000000001"}]}}]}})");
    const std::string old = R"({"database": {"m_keys": ["A"], "m_values": [{"Collection":
        {"m_keys": ["y", "x"], "m_values": [{"defaultData": "1"}, {"defaultData": "42"}]}}]}})";
    Preferences::SetString("Collection", old);

    EXPECT_EQ(SaveManager::MakeBackup(), ListWithFixed("42"));
    EXPECT_FALSE(SaveManager::CheckCollection());

    fixed.SetValue(1);
    SaveManager::RestoreOldSave();
    SaveManager::RestartCollection();
    EXPECT_EQ(fixed.Value(), 42);
}

TEST(SaveManager, SearchesByPartsOfNames) {
    using Paths = std::vector<std::string>;
    EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith("SAMPLE:f", true),
              (Paths{"Sample:Flag", "Sample:Fixed"}));
    EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith("ample", false, &typeid(float)),
              Paths{"Sample:Share"});
    EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith("ample", true), Paths{});
}

class VariableHolder : public DataAsset {
    PersistentVariable<int> number;

    DESCRIBED(VariableHolder);
};

DESCRIBE(VariableHolder, DataAsset) {
    type.Field("number", &VariableHolder::number);
}

// Each entry's text is kept from one save to the next; a value that changed, in any way, must be written
// anew.
TEST(SaveManager, TheListWrittenAgainHoldsEveryValueAsItIsNow) {
    const auto id = [](int number) {
        return *engine::Guid::Parse(fmt::format("00000000-0000-4000-8000-00000000000{}", number));
    };
    std::vector<UserVariableBase> entries = {
        {id(1), "say \"hi\"\n"}, {id(2), std::nullopt}, {id(3), "caf\u00e9"}, {id(4), "7"}};
    const auto asDumped = [&] {
        engine::Json list = engine::Json::Array();
        for (const auto& [each, value] : entries) {
            list.Append(engine::Json::Object(
                {{"value", value ? engine::Json(*value) : engine::Json()}, {"IdVariable", each.ToString()}}));
        }
        return list.Dump();
    };
    EXPECT_EQ(WriteSaveList({}), "[]");
    EXPECT_EQ(WriteSaveList(entries), asDumped());

    entries[1].value = "";
    entries[3].value = "8";
    std::swap(entries[0], entries[2]);
    entries.push_back({id(5), "new"});
    EXPECT_EQ(WriteSaveList(entries), asDumped());
    EXPECT_EQ(ReadSaveList(WriteSaveList(entries))[4].value, "new");

    // Written ahead in shares, whatever changes meanwhile.
    for (UserVariableBase& entry : entries) {
        entry.value = std::string(12 * 1024, 'x');
    }
    EXPECT_FALSE(PrepareSaveList(entries, 16 * 1024));
    entries[4].value = "changed after";
    EXPECT_FALSE(PrepareSaveList(entries, 16 * 1024));
    EXPECT_FALSE(PrepareSaveList(entries, 16 * 1024));
    EXPECT_TRUE(PrepareSaveList(entries, 16 * 1024));
    EXPECT_EQ(WriteSaveList(entries), asDumped());
}

TEST(PersistentVariable, ValidationChecksNameAndType) {
    for (const auto& [name, problems] : {std::pair{"Count", 0u}, {"Flag", 1u}, {"Unknown", 1u}}) {
        support::Provide(name, fmt::format(R"({{"type": "VariableHolder", "number": "Sample:{}"}})", name));
        EXPECT_EQ(engine::Validation::Check(name).size(), problems) << name;
    }
}

} // namespace
} // namespace trovelle
