/*
 * Feeds cheats written as JSON to CheatsManager and checks what they leave behind: the number in
 * days, the entries in calls, a message and a count of uses. Operation and Call build the pieces,
 * Cheat joins them behind an assignment of 7, and RedeemJSONCheats takes the whole text with the
 * name it is counted under. A text that is refused beforehand leaves days at 0 and calls empty,
 * whereas a call that fails while it runs leaves the variables changed. Other tests cover the
 * start of the manager, snapshot keys, typed codes, mail addresses and the save's collections.
 */
#include <gmock/gmock.h>

#include "engine/Describe.hpp"
#include "engine/base/Files.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/devtools/cheats/CheatMethodInvoker.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/cheats/RaveruvuvurazCheats.hpp"
#include "game/devtools/codes/PasswordController.hpp"
#include "game/devtools/snapshots/SnapShotDB.hpp"
#include "game/house/moving/NeighborhoodData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/progression/quests/TrackedQuestsData.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using engine::DateTime;

// The variable that most cheats here change. They address it by the id of its body, not by this
// path.
const PersistentVariable<int> days("User:Days");
// As the running game has it once it is home, so that its record is read by its reader.
const SavedRecord<NeighborsManager::UserNeighborsData> roster("Neighbors:Roster");
// Filled by RecordingCheats::Note, which is static and has no fixture to write to.
Global<std::vector<std::string>> calls;

// A cheat class with one method, reached through its ids AA and BB. The texts below write them as
// aa and bb, so a match must not depend on the case of letters.
class RecordingCheats : public CheatDefinition {
    static void Note(int number, DateTime date) {
        // The "s" format has whole seconds, so the .12 in the date that Call sends does not show
        // up in the recorded text.
        calls->push_back(engine::Format("{0} {1:s}", number, date));
    }

    CheatClassAttribute Attribute() const override { return {"AA", ""}; }
    std::vector<CheatMethod> Methods() const override {
        return {{"Note", Note, {"BB", ""}, {{{"number"}, {"date"}}}}};
    }

    DESCRIBED(RecordingCheats);
};

DESCRIBE(RecordingCheats, CheatDefinition) {}

// Operation 0 assigns and 2 adds. The value goes between quotes as it is, so it must hold no
// quotes or backslashes; records in JSON need the escaping that other tests do with Dump.
std::string Operation(int operation, const std::string& value) {
    return fmt::format(R"({{"idVariable": "{}", "operation": {}, "value": "{}"}})",
                       days.Body()->StringIdVariable(), operation, value);
}

// Only the first parameter varies. The date is fixed and written without leading zeros, so each
// recorded call also shows that such a form is read: 2024-5-3 7:5:9.12 becomes
// 2024-05-03T07:05:09.
std::string Call(const std::string& type, const std::string& value) {
    return fmt::format(
        R"({{"classGUID": "aa", "methodGUID": "bb", "parameters": [{{"type": "System.{}", "value": "{}"}},
        {{"type": "System.DateTime", "value": "2024-5-3 7:5:9.12"}}]}})",
        type, value);
}

/// Every cheat begins by assigning 7, which must not stay if the rest is unsound.
std::string Cheat(const std::string& operation, const std::string& call) {
    // The assignment stands before the given operation, and the order matters: adding 1 must end
    // at 8. A 0 in days therefore means that no part of the cheat was applied.
    return fmt::format(R"({{"Variables": [{}, {}], "Methods": [{}]}})", Operation(0, "7"), operation, call);
}

// Gives a test a running manager and the last text it reported. An empty message means that
// nothing was reported since it was last cleared, so loops clear it on each round.
class Cheats : public testing::Test {
protected:
    void SetUp() override {
        manager = support::Build(R"({"CheatsManager": {"buttonTemplate": "devtools/menu/QaButton"}})")
                      ->GetComponent<CheatsManager>();
        // The manager's node owns the listener. Each text replaces the one before, so a test sees
        // just the last of several.
        CheatsManager::OnResultNotifyCheatSystem->Add(manager,
                                                      [this](const std::string& text) { message = text; });
    }

    Ref<CheatsManager> manager;
    std::string message;
};

TEST_F(Cheats, ATextChangesVariablesCallsMethodsAndIsCounted) {
    // The variables come to 7 + 3 = 10, and the call's text "130" arrives in Note as a number.
    CheatsManager::RedeemJSONCheats(Cheat(Operation(2, "3"), Call("Int32", "130")), "plenty");
    EXPECT_EQ(days.Value(), 10);
    EXPECT_EQ(*calls, std::vector<std::string>{"130 2024-05-03T07:05:09"});
    // The uses are kept as one JSON object, with a count for each cheat's name.
    EXPECT_EQ(engine::Preferences::GetString("CEMS"), R"({"plenty":1})");
}

TEST_F(Cheats, JunkGetsAMessageAndChangesNothing) {
    const std::string add = Operation(2, "1");
    const std::string call = Call("Int32", "1");
    // Seventeen well-formed calls are refused for their number alone.
    const std::string manyCalls = fmt::format(R"({{"Variables": [{}], "Methods": [{}]}})", Operation(0, "7"),
                                              engine::Join(std::vector(17, call), ","));
    // In turn: no text, no JSON, an array instead of an object, methods that are no list, too many
    // calls, a value that is no number, an unknown operation, an operation without its fields, and
    // placeholders that nobody filled in. The last must stay last, as the check after the loop
    // reads its message.
    for (const std::string& text : std::vector<std::string>{
             "", "<html>", "[]", R"({"Methods": 4})", manyCalls, Cheat(Operation(0, "many"), call),
             Cheat(Operation(5, "0"), call), Cheat(R"({"idVariable": "x"})", call),
             Cheat(Operation(0, "%%1%%"), Call("Int32", "%%2%% %%12%%"))}) {
        SCOPED_TRACE(text);
        message.clear();
        CheatsManager::RedeemJSONCheats(text, "junk");
        EXPECT_NE(message, "");
        EXPECT_EQ(days.Value(), 0);
        EXPECT_TRUE(calls->empty());
    }
    // Each missing placeholder is named once, in order. The two-digit %%12%% in the same text is
    // not among them.
    EXPECT_EQ(message, "Missing parameters: %%1%%,%%2%% in the cheat junk");
    EXPECT_EQ(CheatsManager::GetCheatUses("junk"), 0);
}

// A cheat, from the testers' service or from whoever answers in its place, is judged as a backup is: one that
// would leave a record that the next start sets aside, or a version for which that start wipes the whole
// save, changes nothing at all, and says why.
TEST_F(Cheats, OneThatWouldCostTheSaveAtTheNextStartChangesNothing) {
    // Finds a variable by its path and writes an operation on it. The value passes through Dump,
    // which adds the quotes and escapes those inside, so a whole record can be handed over as
    // text. An unknown path fails the test but still gives a text, since the expectation alone
    // would not stop the lambda from reading through null.
    const auto change = [](const char* path, int operation, const std::string& value) {
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(path);
        EXPECT_NE(variable, nullptr) << path;
        return fmt::format(R"({{"idVariable": "{}", "operation": {}, "value": {}}})",
                           variable ? variable->StringIdVariable() : "", operation,
                           engine::Json(value).Dump());
    };
    // The town names its rooms, whose layouts are read at every start.
    engine::Assets::Require<NeighborhoodData>("neighborhoods/Town");
    // Gives the version rows something to fall below: 0.1.0 is older than 0.12.0, and an empty
    // version is refused as well.
    SaveManager::SetPersistentVariable("User:GameVersion", std::string("0.12.0"));
    const std::string rosterBefore = SaveManager::GetPersistentVariableBase("Neighbors:Roster")->Value();
    // Path, operation, value and a part of the expected message. For the two records that part
    // ends after the path, so the reader's own wording may change without breaking the test.
    const std::tuple<const char*, int, const char*, const char*> refused[] = {
        {"User:GameVersion", 0, "0.1.0", "User:GameVersion: the next start would wipe the save"},
        {"User:GameVersion", 0, "", "User:GameVersion: the next start would wipe the save"},
        {"User:GameVersion", -1, "", "User:GameVersion: the next start would wipe the save"},
        {"Neighbors:Roster", 0, R"({"neighbors":5})", "Neighbors:Roster: "},
        {"House:Cottage", 0, R"({"wallIDs":"x"})", "House:Cottage: "},
        // A zone that names no place, whether none at all or a scene of templates, is set aside at the start.
        {"User:Zone", 0, "-1", "User:Zone: -1 is below 9"},
        {"User:Zone", 0, "2147483647", "User:Zone: 2147483647 is above 18"},
        {"User:Zone", 2, "-5", "User:Zone: -5 is below 9"},
    };
    for (const auto& [path, operation, value, said] : refused) {
        SCOPED_TRACE(fmt::format("{} {}", path, value));
        message.clear();
        // The assignment of 7 and the call would both succeed by themselves. They must be held
        // back too, because a cheat is applied whole or not at all.
        CheatsManager::RedeemJSONCheats(Cheat(change(path, operation, value), Call("Int32", "1")), "hostile");
        EXPECT_THAT(message, testing::HasSubstr(said));
        EXPECT_EQ(days.Value(), 0);
        EXPECT_TRUE(calls->empty());
        // Compared with the values from before the loop, so a change that an earlier row let
        // through would show in the rows after it as well.
        EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>("User:GameVersion"), "0.12.0");
        EXPECT_EQ(SaveManager::GetPersistentVariableBase("Neighbors:Roster")->Value(), rosterBefore);
        EXPECT_EQ(SaveManager::GetPersistentVariableBase("House:Cottage")->Value(), "");
    }
    EXPECT_EQ(CheatsManager::GetCheatUses("hostile"), 0);

    // What a tester's cheats set is still set: a later version, a record that its reader takes, a plain
    // value.
    const std::string sound =
        fmt::format(R"({{"Variables": [{}, {}, {}]}})", change("User:GameVersion", 0, "0.13.0"),
                    change("Neighbors:Roster", 0, "{}"), change("User:Days", 2, "4"));
    // The refused cheats left days at 0, so adding 4 gives exactly 4. The roster is stored as the
    // very text that was given.
    CheatsManager::RedeemJSONCheats(sound, "sound");
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>("User:GameVersion"), "0.13.0");
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Neighbors:Roster")->Value(), "{}");
    EXPECT_EQ(days.Value(), 4);
    EXPECT_EQ(CheatsManager::GetCheatUses("sound"), 1);

    // An amount beyond what it holds is brought within, as one below nothing is: the adverts of a day, the
    // last level.
    const std::string beyond =
        fmt::format(R"({{"Variables": [{}, {}, {}]}})", change("Adverts:FreeCoinsUses", 0, "2147483647"),
                    change("User:PlayerLevel", 2, "2147483647"), change("User:Zone", 0, "12"));
    // The level is added to, so the sum can be larger than an int holds; it must still end at the
    // upper bound of 20 and not wrap to a negative number. The zone is treated differently: one
    // out of range is refused above, while 12 lies between 9 and 18 and is stored.
    CheatsManager::RedeemJSONCheats(beyond, "beyond");
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Adverts:FreeCoinsUses"), 3);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("User:PlayerLevel"), 20);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("User:Zone"), 12);
}

// A quest that starts beyond its kind's counter, up to the largest int, would wait for the counter to pass
// it: a cheat's is written starting at the counter, as a kept copy's is.
TEST_F(Cheats, OneOfQuestsBeyondTheirCountersStartsThemAtTheCounters) {
    const SavedRecord<TrackedQuestsData> quests("Quests:TrackedQuests");
    // The counter of quest 11 stands at 3 in allQuests, and quest 3 has no entry there, which
    // counts as 0. The starts of 2147483647 and 1000 therefore become 3 and 0, while the goals of
    // 8 and 1 stay. The missing isRedeemed is read as false.
    const std::string record =
        R"({"repeatableQuests":[{"questId":{"id":11},"progressOnStart":2147483647,"goal":8}],)"
        R"("milestoneQuests":[{"questId":{"id":3},"progressOnStart":1000,"goal":1}],)"
        R"("allQuests":[{"questId":{"id":11},"allTimeProgress":3}]})";
    // The record is itself JSON but travels as the text of a value, so Dump has to escape its
    // quotes.
    const std::string cheat =
        fmt::format(R"({{"Variables": [{{"idVariable": "{}", "operation": 0, "value": {}}}]}})",
                    quests.Body()->StringIdVariable(), engine::Json(record).Dump());
    CheatsManager::RedeemJSONCheats(cheat, "quests");
    const TrackedQuestsData read = quests.Load();
    EXPECT_EQ(read.repeatableQuests, (std::vector<ActiveQuest>{{Quest::CleanTrash, 3, false, 8}}));
    EXPECT_EQ(read.milestoneQuests, (std::vector<ActiveQuest>{{Quest::RoomsUnlocked, 0, false, 1}}));
    EXPECT_EQ(CheatsManager::GetCheatUses("quests"), 1);
}

TEST_F(Cheats, AnArgumentThatCannotBeParsedIsZeroAndAFailingCallKeepsWhatWasDone) {
    const std::string add = Operation(2, "1");
    // One call, what Note should have recorded after it, and whether the cheat still counts as
    // used.
    struct Case {
        std::string call;
        std::vector<std::string> calls;
        bool counted;
    };
    // Text that is no number, and a type that is not the parameter's, both arrive as 0 and the
    // call goes ahead. A String where an int is wanted, or no parameters at all, makes the call
    // fail.
    for (const auto& [call, expected, counted] : std::vector<Case>{
             {Call("Int32", "x"), {"0 2024-05-03T07:05:09"}, true},
             {Call("Decimal", "1"), {"0 2024-05-03T07:05:09"}, true},
             {Call("String", "1"), {}, false},
             {R"({"classGUID": "AA", "methodGUID": "BB"})", {}, false},
         }) {
        SCOPED_TRACE(call);
        // All rounds share one fixture, so what the last one left must go first.
        days.SetValue(0);
        calls->clear();
        message.clear();
        // The count for this name grows from round to round, so the difference is checked and not
        // the total.
        const int usesBefore = CheatsManager::GetCheatUses("odd");
        CheatsManager::RedeemJSONCheats(Cheat(add, call), "odd");
        // 7 + 1 = 8 in every round: the variables are changed before the methods are called, and a
        // failing call does not take them back.
        EXPECT_EQ(days.Value(), 8);
        EXPECT_EQ(*calls, expected);
        EXPECT_EQ(CheatsManager::GetCheatUses("odd") - usesBefore, counted ? 1 : 0);
        // A message comes exactly when the cheat is not counted.
        EXPECT_EQ(message.empty(), counted) << message;
    }
}

TEST_F(Cheats, StartingLockedDeletesSnapshotsAndInitCanBeRepeated) {
    const auto file = SnapShotDB::Folder() / "old.txt";
    ASSERT_TRUE(engine::WriteFile(file, "[]"));
    // Uses that cannot be read do not count as none: the snapshot survives this start and goes at
    // the next, when the key is missing and the menu is plainly locked.
    engine::Preferences::SetString("CEMS", "damaged");
    manager->Init();
    EXPECT_TRUE(std::filesystem::exists(file));
    engine::Preferences::DeleteKey("CEMS");
    manager->Init();
    EXPECT_FALSE(std::filesystem::exists(file));

    // The unlocked state is set up from two sides, this device's own id under QA_MENU and a use of
    // the unlocking cheat, before Init looks at them.
    engine::Preferences::SetString("QA_MENU", engine::Device::Facts().uniqueId);
    CheatsManager::SetTimeToSnapshot(2);
    manager->AddCheatUses(CheatsManager::unlockCheat);
    manager->Init();
    // Repeated on purpose: a second start must not add a second button to the scene.
    manager->Init();
    support::RunSeconds(3);
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 2);
    EXPECT_EQ(engine::FindAllInScene<engine::Button>().size(), 1u);
}

TEST_F(Cheats, SnapshotIdsHaveSixDigitsAndKeysSixOrTwelve) {
    // Six characters that read as a number are taken, a sign too.
    for (const char* key : {"012345", "100001", "-12345", "+12345"}) {
        message.clear();
        // An accepted key leaves the message empty, so the text cleared above is what shows
        // success.
        RaveruvuvurazCheats::VerifyUser(key);
        EXPECT_EQ(message, "") << key;
        // Taken, though only the first is asked for while its answer is on its way.
        RaveruvuvurazCheats::DownloadSnapshot(key);
        // Looks for the refusal alone, because a download may report something else about a call
        // that is not made.
        EXPECT_EQ(message.find("Invalid key"), std::string::npos) << key;
    }
    // The server mails keys of twelve digits while strangers guess.
    message.clear();
    // The two methods differ here: twelve digits verify a user but are no snapshot's id.
    RaveruvuvurazCheats::VerifyUser("012345678901");
    EXPECT_EQ(message, "");
    RaveruvuvurazCheats::DownloadSnapshot("012345678901");
    EXPECT_EQ(message, "DownloadSnapshot - Invalid key: 012345678901");
    // Wrong lengths, a space, a letter and no text at all. The last has twelve characters, but a
    // sign is taken only among six, not among twelve.
    for (const char* key :
         {"12345", "1234567", "12 456", "", "12345x", "12345678901", "1234567890123", "-12345678901"}) {
        RaveruvuvurazCheats::DownloadSnapshot(key);
        // The message names both the method and the key, so one left from an earlier call cannot
        // pass for it, and nothing needs clearing in this loop.
        EXPECT_EQ(message, fmt::format("DownloadSnapshot - Invalid key: {}", key));
        RaveruvuvurazCheats::VerifyUser(key);
        EXPECT_EQ(message, fmt::format("VerifyUser - Invalid key: {}", key));
    }
}

// A letter outside ASCII belongs to the code like any other, and the spaces around and between the
// parameters go. A space does not always end the code, though: with a slash in it, "a/b c" stays
// whole.
TEST(Codes, TextSplitsIntoACodeAndCleanParameters) {
    EXPECT_EQ(TypedCode::Split("ñCode  1, 2").code, "ñCode");
    EXPECT_EQ(CheatsManager::CleanParameters(TypedCode::Split("ñCode  1, 2").parameter), "1,2");
    EXPECT_EQ(TypedCode::Split("a/b c").code, "a/b c");
}

// Accepted are a dot or plus sign within the name, a quoted name with a space, and capitals or
// several parts in the domain. Refused are a dot at either end of the name or two in a row, a
// domain part or ending of one letter, and a space without quotes.
TEST(Codes, MailAddressesAreChecked) {
    for (const char* address : {"a.b+c@mail.example", "\"a b\"@Mail.co.UK"}) {
        EXPECT_TRUE(PasswordController::IsValidEmail(address)) << address;
    }
    for (const char* address : {".a@mail.example", "a..b@mail.example", "a.@mail.example", "a@m.example",
                                "a@mail.e", "a b@mail.example"}) {
        EXPECT_FALSE(PasswordController::IsValidEmail(address)) << address;
    }
}

TEST(VariableEditor, TheCollectionThatItHidesIsEmpty) {
    // Looks at the first collection, so the empty one has to stay in front. The list must hold at
    // least one, as front() of an empty one is undefined.
    EXPECT_TRUE(SaveManager::SaveScritableFile().Collections().Collections().front().GetVariables().empty());
}

} // namespace

} // namespace trovelle
