/*
 * Feeds literal input to the small helpers of the game's core and compares what comes back: parsed
 * text, changed letter case, shuffled draws, named dates, events, sprites, tweens, easings, asset
 * records and node positions. The pure helpers are called directly. Those that live on nodes are
 * built through support::Build or Node::Create, and where their work takes time the test has to
 * run frames or step the clock before it looks at the result. The dates tests read and write
 * engine::Preferences directly, because the key layout there is part of what they check.
 */
#include <gtest/gtest.h>

#include "engine/base/Record.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/events/GameEvent.hpp"
#include "game/core/generic/BaseAssetRecord.hpp"
#include "game/core/generic/Enumeration.hpp"
#include "game/core/generic/NamedDates.hpp"
#include "game/core/generic/NodeResets.hpp"
#include "game/core/generic/SerializableDictionaryWithExtra.hpp"
#include "game/core/generic/ShuffledCollection.hpp"
#include "game/core/generic/TextCase.hpp"
#include "game/core/generic/TimeObject.hpp"
#include "game/core/loading/AssetCreationArgs.hpp"
#include "game/core/loading/AssetPaths.hpp"
#include "game/core/loading/CsvReader.hpp"
#include "game/core/loading/ZeltAddressables.hpp"
#include "game/core/tweens/TweenManager.hpp"
#include "game/neighbours/roster/CharacterIds.hpp"
#include "game/shell/time/TimersManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using namespace Vell_Framework;

TEST(CsvReader, ReadsItsDialect) {
    using Rows = std::vector<std::vector<std::string>>;
    // Blank lines give no row, and "\r\n" ends a line as "\n" does. Quotes may open in any field
    // and keep the commas and line breaks inside them; what follows the closing quote still
    // belongs to the field, so "1,\n5" and then y is one value. Four quotes are one quote
    // character, leading spaces stay, a trailing comma adds an empty field, and a quote left open
    // ends with the text.
    const std::pair<const char*, Rows> cases[] = {
        {"", {}},
        {"a,b\r\n\n  c,d\n", {{"a", "b"}, {"c", "d"}}},
        {"x,\"1,\n5\"y", {{"x", "1,\n5y"}}},
        {"\"\"\"\"", {{"\""}}},
        {" 1,2,", {{" 1", "2", ""}}},
        {"\"open", {{"open"}}},
    };
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(CsvReader::Parse(text), rows) << text;
    }
}

// The comparison is exact, so the spacing counts as well: a digit becomes a word of its own. The
// character's id is given in capitals.
TEST(TextCase, TurnsIdentifiersIntoWordsAndBack) {
    EXPECT_EQ(ToTitleCase("myValue2Name"), "My Value 2 Name");
    EXPECT_EQ(ToTitleLowerCase("level2Name"), "level  2 name");
    EXPECT_EQ(ToPascalCase("hello big world"), "HelloBigWorld");
    EXPECT_EQ(ToCamelCase("Hello"), "hello");
    EXPECT_EQ(CharacterIdsExtensions::GetFullName("F17DE3705960B4CA5A892AD555D612AF"), "Quenby Vey");
}

TEST(ShuffledCollection, HandsOutEachOnceAndNeverTwiceInARow) {
    // With three elements, each group of three draws must hold 1, 2 and 3 once. The seam between
    // two groups is the hard part, since a new shuffle could begin with the element that ended the
    // one before.
    ShuffledCollection<int> bag({1, 2, 3}, true);
    int last = 0;
    for (int pass = 0; pass < 50; ++pass) {
        // A braced list is evaluated from left to right, so front() is the first draw of the pass
        // and back() the last.
        const std::vector drawn = {bag.GetNextElement(), bag.GetNextElement(), bag.GetNextElement()};
        EXPECT_TRUE(std::ranges::is_permutation(drawn, std::vector{1, 2, 3}));
        // Compares with the previous pass's last draw and stores this pass's in the same step. The
        // first pass compares with 0, which is not in the bag.
        EXPECT_NE(drawn.front(), std::exchange(last, drawn.back()));
    }
}

TEST(DatesManager, ANameKeepsItsIndex) {
    const engine::DateTime date(2026, 3, 2);
    // A name without a date reads as the least date, not as an error.
    EXPECT_EQ(DatesManager::GetDate("First"), engine::DateTime::MinValue());
    for (const char* name : {"First", "Second", "First"}) {
        DatesManager::UpdateDate(name, date);
    }
    // The third update names First again. Had it been taken out and added at the end, Second would
    // have moved to index 0 and this key would hold First.
    EXPECT_EQ(engine::Preferences::GetString("SavedDateKey_1"), "Second");
    EXPECT_EQ(DatesManager::GetDate("First"), date);
}

TEST(DatesManager, ReadsUpToTheFirstGapAndEachNameOnce) {
    namespace Preferences = engine::Preferences;
    const engine::DateTime date(2026, 3, 2, 10, 30);
    for (const char* name : {"Shuffle", "Gift", "Late"}) {
        // The date's text is kept under the name itself, while the numbered keys below hold the
        // names.
        Preferences::SetString(name, date.ToString());
    }
    Preferences::SetString("SavedDateKey_0", "Shuffle");
    Preferences::SetString("SavedDateKey_1", "Shuffle");
    Preferences::SetString("SavedDateKey_2", "Gift");
    // Index 3 is left out, so reading stops before Late, although its name and its date are both
    // there.
    Preferences::SetString("SavedDateKey_4", "Late");
    EXPECT_EQ(DatesManager::GetDate("Gift"), date);
    EXPECT_EQ(DatesManager::GetDate("Late"), engine::DateTime::MinValue());

    // Shuffle was listed twice and counts once, so the names read are Shuffle and Gift, and New
    // takes index 2. The numbered keys are written anew to match, which moves Gift from 2 to 1.
    DatesManager::UpdateDate("New", date);
    EXPECT_EQ(Preferences::GetString("SavedDateKey_0"), "Shuffle");
    EXPECT_EQ(Preferences::GetString("SavedDateKey_1"), "Gift");
    EXPECT_EQ(Preferences::GetString("SavedDateKey_2"), "New");
    EXPECT_EQ(Preferences::GetString("Late"), date.ToString()) << "a date that is not read is not lost";
}

TEST(Utilities, SmallValues) {
    // 0.0006 seconds are 0.6 milliseconds, which are rounded to 1 rather than cut to 0.
    EXPECT_EQ((TimeObject{0.0006, TimeObjectType::Seconds}.TimeSpan()),
              engine::TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(Enumeration::ToString(TimeObjectType::Hours), "TimeObjectType, ID: 3, Name: Hours");
    EXPECT_EQ(Enumeration::GetMemberByID<TimeObjectType>(9), std::nullopt);
    EXPECT_EQ(ResourcesFolderPathFormat("Sets/Set ({0})", 3).FolderName, "Sets");

    AssetCreationArgs chair("Chair", 1);
    // Chair and Chair (2) are taken, so the next name is Chair (3). Chairs (7) has another base
    // name, and its 7 has no say.
    chair.ValidateName({"Chair (2)", "Chair", "Chairs (7)"});
    EXPECT_EQ(chair.Name(), "Chair (3)");

    const std::string json = R"({"entries":{"b":1,"a":2},"extraData":[true]})";
    // The entries stand as b, then a, so equal text also proves that they are not sorted on the
    // way.
    EXPECT_EQ(engine::ToJson(*engine::FromJson<SerializableDictionaryWithExtra<int, bool>>(json)), json);
}

TEST(Singleton, ASecondOneDestroysItself) {
    const auto first = TimersManager::Instance();
    const auto second = Node::Create("Second")->AddComponent<TimersManager>();
    support::RunFrames();
    // The Ref tests false once its component is destroyed, so no separate flag is needed.
    EXPECT_FALSE(second);
    EXPECT_EQ(TimersManager::Instance(), first);
}

TEST(GameEvent, TheLastListenerHearsFirstAndMayDisableItself) {
    support::Provide("Bell", R"({"type": "GameEvent"})");
    std::string heard;
    for (const char name : {'A', 'B', 'C'}) {
        const auto node = support::Build(R"({"GameEventListener": {"event": "Bell"}})");
        node->GetComponent<GameEventListener>()->response.Add(node, [&heard, name, node] {
            heard += name;
            // A and C set their node active, which it is already; B switches its own node off
            // while the event is still being sent.
            node->SetActive(name != 'B');
        });
    }
    const auto list = support::Build(R"({"EventsList": {"events": [["Bell:GameEvent.Send"]]}})");
    // The list holds one entry, so 1 and -1 lie outside it and send nothing. The first 0 adds CBA
    // and the last one CA, as B is off by then, which makes CBACA.
    for (const int index : {0, 1, -1, 0}) {
        list->GetComponent<EventsList>()->InvokeEvent(index);
    }
    EXPECT_EQ(heard, "CBACA");
}

// The keys are taken by value so that they live in the coroutine after the caller's temporary is
// gone. The result goes through a pointer, so that vector must outlive the task.
Task<> NoteWhichLoad(std::vector<std::string> keys, std::vector<bool>* loaded) {
    for (const std::string& key : keys) {
        loaded->push_back(bool(co_await ZeltAddressables::LoadAddressableSpriteObject("icons", key)));
    }
}

TEST(ZeltAddressables, AnUnknownKeyGivesNothing) {
    std::vector<bool> loaded;
    Node::Create("Owner")->Spawn(NoteWhichLoad({"apple", "nothing"}, &loaded));
    support::RunFrames(3);
    EXPECT_EQ(loaded, (std::vector{true, false}));
}

TEST(TweenManager, ATweenPausesFinishesOnceAndIsReplacedSilently) {
    const Ref<Node> owner = Node::Create("Owner");
    int finishes = 0;
    const auto start = [&] {
        // Goes from 10 to 20 in one second. Both calls use the same owner and name, so the second
        // replaces the first, whose finish must not be counted.
        return TweenManager::Create({owner, "Move", 10, 20, 1},
                                    EasingCurves::GetEaseFunc(EasingCurves::List::Linear), {},
                                    {owner, [&finishes](Tween&) { ++finishes; }});
    };
    start();
    const auto tween = start();
    engine::Runtime::Step(0.25);
    TweenManager::PauseTween("Move");
    engine::Runtime::Step(0.25);
    // A quarter of the way from 10 to 20 is 12.5; the second step passes while the tween is paused
    // and adds nothing.
    EXPECT_EQ(tween->Value(), 12.5f);

    TweenManager::ResumeTween(owner);
    support::RunSeconds(1);
    // The tween has already ended, as one second is more than the 0.75 it had left. Asking for the
    // finish call again must not raise the count to 2.
    tween->Stop(Tween::StopAction::CallFinish);
    EXPECT_EQ(tween->Value(), 20);
    EXPECT_EQ(finishes, 1);
}

TEST(Easings, EveryListedFunctionExists) {
    for (const auto ease : engine::EnumValues<EasingCurves::List>()) {
        // At the end of its time a curve stands at 1, except Quadratic, which is back at 0.
        EXPECT_NEAR(EasingCurves::GetEaseValue(ease, 1), ease == EasingCurves::List::Quadratic ? 0 : 1,
                    0.001);
    }
    // This curve does not start at exactly 0: two to the power of -10 is 1/1024.
    EXPECT_NEAR(EasingCurves::GetEaseValue(EasingCurves::List::EaseInExpo, 0), 1.0 / 1024, 1e-6);
    EXPECT_FALSE(EasingCurves::GetEaseFunc(EasingCurves::List{34}));
    EXPECT_EQ(Easings::GetValue(Easings::Mode::In, Easings::Type::Quad, 0.5f), 0.25f);
    EXPECT_EQ(Easings::GetValue(Easings::Mode::In, Easings::Type::Linear, 0.5f), -1);
}

TEST(BaseAssetRecord, AReplacedAssetGoesLastAndOnlyExtensionsAreListed) {
    struct Record : BaseAssetRecord<engine::SpriteRenderer, engine::SortingGroup> {
        void Refresh() override {}
    } record;
    const auto plain = support::Build(R"({"SpriteRenderer": {}})")->GetComponent<engine::SpriteRenderer>();
    const auto grouped = support::Build(R"({"SpriteRenderer": {}, "SortingGroup": {}})")
                             ->GetComponent<engine::SpriteRenderer>();
    record.AddToRecord("A", plain);
    record.AddToRecord("B", plain);
    // Adding A again takes the old entry out and appends the new one, hence B before A. GetAssets
    // then counts one, as A's new node has a SortingGroup and B's has none.
    record.AddToRecord("A", grouped);
    EXPECT_EQ(record.GetCharacterNames(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(record.GetAsset("A"), grouped);
    EXPECT_FALSE(record.GetAsset("C"));
    EXPECT_EQ(record.GetAssets().size(), 1u);
}

TEST(NodeResets, GoToTheParentsOriginOrTheWorlds) {
    const auto node = support::Build(R"({"position": [1, 1]})", support::Build(R"({"position": [2, 0]})"));
    LocalReset(*node);
    // The parent stands at (2, 0), so a node without an offset of its own stands there too. The
    // global reset below ignores the parent and ends at the world's origin.
    EXPECT_EQ(node->Position(), Vec3(2, 0, 0));
    GlobalReset(*node);
    EXPECT_EQ(node->Position(), Vec3(0));
}

} // namespace
} // namespace trovelle
