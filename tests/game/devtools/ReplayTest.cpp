/*
 * Feeds macro text to ReadReplayInputs and fingers and keys to WriteReplayInputs, then checks what
 * comes out at the other end. A replayed macro becomes real pointer presses, which the fixture's
 * listener appends to one string, while refusals arrive as cheat system messages. Both reading and
 * playing need frames to run, so a check straight after a start sees the state before the macro
 * was read. The recorder's output is read back as lines through SaveReplayInputs. The last tests
 * look into scene templates and the list of debug lines without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.hpp"
#include "engine/base/Text.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/drawing/AdvancedDebug.hpp"
#include "game/devtools/replay/ReadReplayInputs.hpp"
#include "game/devtools/replay/WriteReplayInputs.hpp"
#include "support/Fingers.hpp"

namespace trovelle {
namespace {

class Replay : public testing::Test {
protected:
    void SetUp() override {
        // The node must exist before the listeners below, which are added under it. PanZoom and
        // Camera are there for the pinch.
        tools = support::Build(
            R"({"ReadReplayInputs": {}, "WriteReplayInputs": {}, "SaveReplayInputs": {}, "Camera": {}, "PanZoom": {}})");
        engine::EventSystem::OnAnyPress().Add(
            tools, [this](engine::PointerEvent& event) { taps += engine::ToText(event.position.x); });
        CheatsManager::OnResultNotifyCheatSystem->Add(tools,
                                                      [this](const std::string& text) { message = text; });
    }

    /// Lines are separated by "/", and a digit alone taps at that x. Gives the taps in their order.
    std::string Play(const std::string& macro, double seconds = 0.2) {
        auto lines = engine::Split(macro, '/');
        for (std::string& line : lines) {
            // "1/Jump" becomes the lines "Tap 1 0" and "Jump": whatever is no number passes
            // through unchanged.
            line = engine::ParseInt(line) ? "Tap " + line + " 0" : line;
        }
        // Cleared before the start, so that what is returned came in during this call. A macro
        // still playing from an earlier call can add to it.
        taps.clear();
        message.clear();
        ReadReplayInputs::Instance()->StartReadingFile(engine::Join(lines, "\n"));
        support::RunSeconds(seconds);
        return taps;
    }

    Ref<Node> tools;
    // The x of every press, joined without a separator, so "12" is a press at 1 and then one at 2,
    // and 1.5 reads "1.5".
    std::string taps;
    // Each message replaces the one before, so this holds the latest.
    std::string message;
};

TEST_F(Replay, LinesPlayInTheirOrderAndJunkNotAtAll) {
    const std::pair<const char*, const char*> cases[] = {{"1/2/", "12"},
                                                         {"1/2", "12"},
                                                         {"", ""},
                                                         {"9/While 2/1/End/2/", "9111"},
                                                         {"9/While 2/1/End/2", "91112"},
                                                         {"While 0/1/End/", "1"},
                                                         {"While 1/1/End/While 2/2/End/", "11222"},
                                                         {"While 1/1/While 2/2/End/3/End/", "12223"},
                                                         {"While 1/End/1/", ""},
                                                         {"9/End/1/", "91"},
                                                         {"While 1/Field The End/1/End/", "11"},
                                                         {"Tap 1,5 0", "1.5"},
                                                         {"Resolution 2560 x 1440 @ 60Hz/8", "4"},
                                                         {"8", "8"},
                                                         {"1/Jump", ""},
                                                         {"1/Tap 2", ""},
                                                         {"1/Wait soon", ""},
                                                         {"1/While 2/2", ""},
                                                         {"1/Resolution 0 x 0", ""}};
    for (const auto& [macro, expected] : cases) {
        EXPECT_EQ(Play(macro), expected) << macro;
        EXPECT_FALSE(ReadReplayInputs::Instance()->IsReading()) << macro;
    }
    for (const char* junk : {"1/Jump", "1/Tap 2", "1/Wait soon", "1/While 2/2", "1/Resolution 0 x 0"}) {
        Play(junk);
        EXPECT_TRUE(message.starts_with("Line 2 of the macro cannot be played")) << junk << ": " << message;
    }
    Play("1/2/");
    EXPECT_EQ(message, "");
}

TEST_F(Replay, AnEndlessLoopLetsFramesPassAndANewReplayStartsClean) {
    // Two billion repeats could not finish in 0.2 seconds, so getting here at all shows that the
    // loop gives way to frames.
    EXPECT_NE(Play("While 2000000000/1/End"), "");
    // The loop plays on while the new replay is read.
    EXPECT_THAT(Play("2/3"), testing::MatchesRegex("1*23"));
}

TEST_F(Replay, AMacroIsReadOffTheFrameAndALaterOneOrAStopTakesOverMeanwhile) {
    const auto reader = ReadReplayInputs::Instance();
    const auto start = [&reader](const std::string& macro) {
        reader->StartReadingFile(engine::Replace(macro, "/", "\n"));
    };
    // A stranger's macro of many lines had held the frame that asked for it.
    start("Tap 1 0");
    EXPECT_FALSE(reader->IsReading()) << "read on the frame that asked for it";
    // Replaces the first macro before a frame has run, so the tap at 1 is never seen.
    start("Tap 2 0/Tap 3 0");
    support::RunSeconds(0.2);
    EXPECT_EQ(taps, "23");
    start("Tap 4 0");
    // Stopping also drops a macro that is still being read: the tap at 4 must not come.
    reader->StopReadingFile();
    support::RunSeconds(0.2);
    EXPECT_EQ(taps, "23");
    // An unsound one is refused once it has been read, and what plays goes on.
    start("While 2000000000/Tap 5 0/End");
    support::RunSeconds(0.2);
    start("Jump");
    // The verdict on "Jump" needs frames, so nothing has been said yet.
    EXPECT_EQ(message, "");
    support::RunSeconds(0.2);
    EXPECT_TRUE(message.starts_with("Line 1 of the macro cannot be played")) << message;
    EXPECT_TRUE(reader->IsReading());
    reader->StopReadingFile();
}

TEST_F(Replay, APinchZoomsByWhatTheFingersSpread) {
    // One finger goes from 500 to 450 and the other from 600 to 650, so their distance doubles
    // from 100 to 200. The text is the presses at 500 and 600, then the tap at 1.
    EXPECT_EQ(Play("Pinch 500 300 450 300 600 300 650 300/1", 1.5), "5006001");
    EXPECT_NEAR(engine::Camera::Main()->OrthographicSize(), 4, 0.01);
}

TEST_F(Replay, TheRecorderWritesTapsAndSwipes) {
    WriteReplayInputs::Instance()->StartRecording();
    support::RunSeconds(1.5);
    support::Tap({100, 50});
    support::Press({100, 100});
    support::MoveTo({300, 300}, 4);
    support::Release();
    const auto lines = engine::Split(*SaveReplayInputs::Instance()->GetCurrentMacro(), '\n');
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[0].starts_with("Resolution 1280 x 720 @ "));
    // The 1.5 seconds run before the first tap are written as about 0.5.
    EXPECT_NEAR(MacroLine(lines[1]).Number(1), 0.5, 0.1);
    EXPECT_EQ(lines[2], "Tap 100 50");
    // The four steps of the move leave one line with just the start and the end.
    EXPECT_EQ(lines[4], "Swipe 100 100 300 300");
}

TEST_F(Replay, TheRecorderWritesWhatIsTypedAndLeavesTheFieldsOtherListeners) {
    const auto canvas =
        support::Build(R"({"Canvas": {}, "children": [{"name": "Name", "use": "ui/Field"}]})");
    support::RunFrames();
    const auto field = canvas->GetComponentInChildren<engine::TextField>();
    int ended = 0;
    field->onEndEdit.Add(field, [&](const std::string&) { ++ended; });
    const auto endEdit = [] {
        engine::Input::FeedKeyDown("Return");
        engine::Input::FeedKeyUp("Return");
        support::RunFrames();
    };

    WriteReplayInputs::Instance()->StartRecording();
    support::RunSeconds(1.5);
    support::Tap(engine::Rect::Of(field->GetNode()).LocalToScreen(Vec2(0)));
    ASSERT_TRUE(field->IsFocused());
    engine::Input::FeedText("Wren  Oak");
    support::RunFrames();
    endEdit();
    WriteReplayInputs::Instance()->StopRecording();
    // This second edit comes after the recording stopped: it must add no line, yet still reach the
    // test's own listener, which makes two.
    field->Focus();
    endEdit();

    const auto lines = engine::Split(*SaveReplayInputs::Instance()->GetCurrentMacro(), '\n');
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[2].starts_with("Tap "));
    EXPECT_EQ(lines[3], "Field Wren  Oak");
    EXPECT_EQ(ended, 2);
}

/// Whether a template, or one that it uses or takes children from, has that component.
bool Holds(const engine::Json& document, std::string_view component) {
    if (document.IsArray()) {
        return std::ranges::any_of(document.Items(),
                                   [&](const auto& item) { return Holds(item, component); });
    }
    if (!document.IsObject()) {
        return false;
    }
    // Descends through these three keys alone, so a name nested among a component's own values
    // does not count. Templates must not refer to each other in a circle, as visited ones are not
    // remembered.
    for (const auto& [key, value] : document.Members()) {
        const bool found = key == component || ((key == "children") && Holds(value, component)) ||
                           (key == "use" && Holds(engine::Assets::Document(value.AsText()), component)) ||
                           (key == "childrenFrom" &&
                            std::ranges::any_of(engine::Assets::List(value.AsText()), [&](const auto& path) {
                                return Holds(engine::Assets::Document(path), component);
                            }));
        if (found) {
            return true;
        }
    }
    return false;
}

TEST(GameScene, HasTheReplayPlayerButNoZoomOfItsOwn) {
    // Asserted first, as a scene that could not be searched would pass the check below for
    // nothing.
    ASSERT_TRUE(Holds(engine::Assets::Document("scenes/Game"), "ReadReplayInputs"));
    EXPECT_FALSE(Holds(engine::Assets::Document("scenes/Game"), "PanZoom"));
}

TEST(DebugShapes, AShortCapsuleIsABallAndLinesExpire) {
    // The ends are 1 apart, less than the radius of 2, so every line must end 2 from the midpoint
    // at (0, 0.5, 0).
    AdvancedDebug::Capsule({0, 0, 0}, {0, 1, 0}, {}, 2);
    for (const DebugLine& line : DebugLines::All()) {
        EXPECT_NEAR(glm::distance(line.to, Vec3(0, 0.5f, 0)), 2, 0.001);
    }
    AdvancedDebug::Point({}, Color::Clear(), 1, 0.5f);
    support::RunFrames(2);
    // Three lines are the point's own: the capsule, drawn without a duration, is gone after two
    // frames. A clear colour is drawn white.
    ASSERT_EQ(DebugLines::All().size(), 3u);
    EXPECT_EQ(DebugLines::All()[0].color, Color::White());
    support::RunSeconds(0.5);
    EXPECT_TRUE(DebugLines::All().empty());
}

} // namespace

} // namespace trovelle
