/*
 * Feeds typed text and keys to a focused field and compares what it holds with what its label
 * shows. The two may differ: a password is masked, and line breaks are flattened for display only.
 * Input goes to the focused field when a frame runs, so the helpers run one after each feed.
 */
#include "engine/ui/widgets/TextField.hpp"

#include "engine/input/Input.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/text/TextLayout.hpp"
#include "support/Frames.hpp"

using namespace engine;
using namespace support;

namespace {

Ref<TextField> FocusedField(const std::string& fields) {
    const auto field =
        Build(R"({"use": "ui/Field", "TextField": )" + fields + "}")->GetComponent<TextField>();
    field->Focus();
    return field;
}

void Type(const std::string& text) {
    Input::FeedText(text);
    RunFrames();
}

void Press(const std::string& key) {
    Input::FeedKeyDown(key);
    Input::FeedKeyUp(key);
    RunFrames();
}

} // namespace

TEST(TextField, TakesOnlyWhatItsKindAllows) {
    // A minus counts only in front and a decimal point only once. Limits and bullets go by
    // characters, not bytes: "ñ<b>" is four characters in five bytes, with the line break dropped
    // and the "c" over the limit. The typed tag is shown as it is, not read as markup.
    const std::array<const char*, 4> cases[] = {
        {R"({"kind": "Integer"})", "-1a2.-3", "-123", "-123"},
        {R"({"kind": "Decimal"})", "1.5.2x", "1.52", "1.52"},
        {R"({"kind": "Password"})", "añb", "añb", "•••"},
        {R"({"characterLimit": 4})", "ñ\n<b>c", "ñ<b>", "ñ<b>"},
    };
    for (const auto& [fields, typed, kept, shown] : cases) {
        const auto field = FocusedField(fields);
        Type(typed);
        EXPECT_EQ(field->GetText(), kept);
        EXPECT_EQ(field->GetNode().Find("Area/Label")->GetComponent<Text>()->PlainText(), shown);
    }
}

// A code's reply of twelve lines had shown two of them, cut by the field's edges.
TEST(TextField, AFieldOfOneLineShowsWhatItIsGivenOnOneLine) {
    for (const char* fields : {"{}", R"({"kind": "Multiline"})"}) {
        const auto field = FocusedField(fields);
        field->SetText("line0\nline1\r\nline2");
        const auto label = field->GetNode().Find("Area/Label")->GetComponent<Text>();
        const bool multiline = std::string_view(fields) != "{}";
        // The "\r\n" counts as one break, so three lines and not four.
        EXPECT_EQ(label->GetLayout().LineCount(), multiline ? 3 : 1) << fields;
        EXPECT_EQ(field->GetText(), "line0\nline1\r\nline2") << "what it holds is what it was given";
    }
}

TEST(TextField, EditsAtTheCaretAndEndsOnce) {
    const auto field = FocusedField(R"({"text": "año"})");
    std::vector<std::string> ended;
    field->onEndEdit.Add(field, [&](std::string text) { ended.push_back(text); });

    // The caret starts at the end: Left puts it before the "o", Backspace removes the "ñ", and
    // "mig" goes in between.
    Press("Left");
    Press("Backspace");
    Type("mig");
    Press("Return");
    Type("ignored");
    // Return has already ended the edit, so neither later typing nor switching the field off may
    // raise the event again.
    field->SetActive(false);
    EXPECT_EQ(ended, std::vector<std::string>{"amigo"});
}
