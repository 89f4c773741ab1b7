#include "engine/ui/text/Text.hpp"

#include "engine/ui/text/FieldMaker.hpp"
#include "engine/ui/text/TextLayout.hpp"
#include "engine/ui/text/Typewriter.hpp"
#include "support/Frames.hpp"

using namespace engine;
using namespace support;

TEST(RichText, ReadsKnownTagsAndShowsTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><br><wave><rainb>ñ</rainb></wave>", "a\nñ"},
        {"3 <sprite name=\"coin\"> <link=\"x\">here</link>", "3  here"},
        {"I <3 you <b>so", "I <3 you so"},
        {"<odd>a</odd></b><color=nonsense><size=-1><", "<odd>a</odd></b><color=nonsense><size=-1><"},
    };
    for (const auto& [markup, plain] : cases) {
        EXPECT_EQ(RichText::Parse(markup, 10).PlainText(), plain);
    }
}

TEST(RichText, APictureNamedInTheSpriteTableIsThePictureItStandsFor) {
    const auto pictures =
        RichText::Parse("<sprite name=Hammer><sprite=hammer><sprite name=CheckMark_Line>", 10).pictures;
    EXPECT_EQ(pictures, (std::vector<std::string>{"icons/hammer", "icons/hammer", "icons/tick"}));
    EXPECT_EQ(RichText::Parse("<sprite name=coin>", 10).pictures.front(), "icons/coin");
}

TEST(RichText, TagsNestAndMayOverlap) {
    const auto styles =
        RichText::Parse("<color=#ff0000>a<b><color=#00ff00>b</color>c</color>d</b>e", 10).styles;
    EXPECT_EQ(styles[1].color, (Color{0, 1, 0}));
    EXPECT_EQ(styles[2].color, (Color{1, 0, 0}));
    EXPECT_TRUE(!styles[3].color && styles[3].bold);
    EXPECT_FALSE(styles[4].bold);
}

TEST(TextLayout, WrapsAtBlanksAndShrinksRatherThanSplitAWord) {
    TextLayout sentence(RichText::Plain("one two three\nfour"));
    sentence.Place({.size = 40, .align = {0, 1}}, {{0, 0}, {170, 500}});
    EXPECT_EQ(sentence.LineCount(), 3);
    EXPECT_EQ(sentence.Glyphs()[8].pen.x, 0);

    TextLayout word(RichText::Plain("Neighbourhood"));
    word.Place({.size = 40}, {{0, 0}, {200, 500}});
    EXPECT_EQ(word.LineCount(), 2);
    word.Place({.size = 40, .minSize = 10}, {{0, 0}, {200, 500}});
    EXPECT_EQ(word.LineCount(), 1);
    EXPECT_NEAR(word.Extent().Size().x, 198, 2.5f);
}

// Words from outside, such as a game's name in the studio's list or a letter kept in the cloud, had run out
// of their boxes over the buttons beside and below them.
TEST(TextLayout, ACutTextKeepsToItsBoxAndEndsInAnEllipsis) {
    const Bounds box{{0, 0}, {300, 100}};
    const std::pair<std::string, int> cases[] = {
        {"short", 1},
        {"word word word word word word word word word word word word word word word word", 2},
        {std::string(120, 'A'), 2},
        {"Line1\nLine2\nLine3\nLine4\nLine5\nLine6", 2},
    };
    for (const auto& [words, lines] : cases) {
        TextLayout text(RichText::Plain(words));
        text.Place({.size = 40, .align = {0, 1}, .cut = true}, box);
        EXPECT_EQ(text.LineCount(), lines) << words;
        EXPECT_TRUE(box.Contains(text.Extent().min) && box.Contains(text.Extent().max)) << words;
        for (const auto& glyph : text.Glyphs()) {
            EXPECT_LE(glyph.pen.x + glyph.advance, box.max.x + 1) << words;
        }
        const bool cut = lines > 1;
        EXPECT_EQ(text.Glyphs().back().id == Font::Shape(U"\u2026").front().id, cut) << words;
    }
    TextLayout wide(RichText::Plain(std::string(60, 'W')));
    wide.Place({.size = 40, .wrap = false, .cut = true}, box);
    EXPECT_EQ(wide.LineCount(), 1);
    EXPECT_LE(wide.Extent().Size().x, 301);
}

// A server's megabytes in a label had taken gigabytes to lay out.
TEST(Text, KeepsNoMoreThanAScreenCouldShow) {
    const auto node = Build(R"({"Text": {}})");
    const auto text = node->GetComponent<Text>();
    text->SetText(std::string(1 << 20, 'x') + "ñ");
    EXPECT_EQ(text->GetText(), std::string(Text::longestText, 'x') + "…");
    text->SetText(std::string(Text::longestText - 1, 'x') + "ñ");
    EXPECT_EQ(text->GetText(), std::string(Text::longestText - 1, 'x') + "…");
    EXPECT_LE(text->GetLayout().Glyphs().size(), Text::longestText + 1);
}

// A server's line breaks had stood a one-line label's words over what lies below it, and its lines had run
// out of a box of several.
TEST(Text, WordsFromOutsideKeepToTheirBox) {
    const std::pair<std::string, int> boxes[] = {
        {R"({"Rect": {"size": [400, 50]}, "Text": {"size": 40, "wrap": false}})", 1},
        {R"({"Rect": {"size": [400, 100]}, "Text": {"size": 40}})", 2},
    };
    for (const auto& [label, lines] : boxes) {
        const auto node = Build(label);
        const auto text = node->GetComponent<Text>();
        text->SetOutsideText("line0\nline1\nline2\nline3\nline4\nline5\nline6\nline7@example.com");
        const Bounds box = text->GetRect().LocalBounds();
        const Bounds drawn = text->GetLayout().Extent();
        EXPECT_EQ(text->GetLayout().LineCount(), lines) << label;
        EXPECT_TRUE(box.Contains(drawn.min) && box.Contains(drawn.max)) << label;
        EXPECT_EQ(text->GetLayout().Glyphs().back().id, Font::Shape(U"\u2026").front().id) << label;
        text->SetText("line0\nline1\nline2");
        EXPECT_EQ(text->GetLayout().LineCount(), 3) << "the game's own words are laid out as written";
    }
}

// An address from a server with three hundred accents over one letter had drawn them as a stroke from its
// label up over the screen.
TEST(Text, AccentsFromOutsideStayOnTheirLine) {
    const auto node = Build(R"({"Rect": {"size": [600, 50]}, "Text": {"size": 40, "wrap": false}})");
    const auto text = node->GetComponent<Text>();
    // Between the accents nothing, or what draws nothing: a zero-width space, a soft hyphen, a control, a
    // tag.
    for (const std::string between : {"", "\u200b", "\u00ad", "\u0007", "\U000e0001"}) {
        std::string piled = "b";
        for (int mark = 0; mark < 300; ++mark) {
            piled += "\u0301" + between;
        }
        text->SetOutsideText(piled + "@example.com");
        float lowest = std::numeric_limits<float>::max();
        float highest = std::numeric_limits<float>::lowest();
        for (const TextLayout::PlacedGlyph& glyph : text->GetLayout().Glyphs()) {
            lowest = std::min(lowest, glyph.pen.y);
            highest = std::max(highest, glyph.pen.y);
        }
        EXPECT_LT(highest - lowest, 40.0f) << testing::PrintToString(between);
    }
    // A toast or a dialog quotes a server's words within the game's own: a cheat's value of 150 accents had
    // risen from the toast's plate over the Codes panel to the top of the screen.
    std::string quoted = "\"B";
    for (int mark = 0; mark < 150; ++mark) {
        quoted += "\u0301";
    }
    text->SetText("The cheat cannot be applied: " + quoted + "\" does not suit it");
    EXPECT_EQ(text->PlainText(), "The cheat cannot be applied: \"B\u0301\u0301\u0301\" does not suit it");

    // A language's own accents are all kept, two to a letter in Vietnamese written letter and marks apart.
    const std::string vietnamese = "Tie\u0302\u0301ng Vie\u0323\u0302t";
    text->SetOutsideText(vietnamese);
    EXPECT_EQ(text->PlainText(), vietnamese);
}

TEST(Typewriter, RevealsOverTimeCarriesOnWhenTheTextGrowsAndSkips) {
    const auto node = Build(R"({"Text": {"text": "<b>abcdefghij</b>"}, "Typewriter": {"speed": 10}})");
    const auto text = node->GetComponent<Text>();
    const auto typewriter = node->GetComponent<Typewriter>();
    int shown = 0;
    typewriter->onTextShown.Add(node, [&] { ++shown; });

    RunSeconds(0.45);
    EXPECT_EQ(text->VisibleCharacters(), 5);
    RunSeconds(1);
    EXPECT_EQ(shown, 1);

    text->SetText(text->GetText() + "klm");
    RunFrames();
    EXPECT_EQ(text->VisibleCharacters(), 11);
    typewriter->Skip();
    typewriter->Skip();
    EXPECT_EQ(text->VisibleCharacters(), 13);
    EXPECT_EQ(shown, 2);
}

// Whether the thread that works ahead or the one that draws made a glyph, it must look the same.
TEST(Font, GlyphsMadeAheadAreTheGlyphsMadeOnTheSpot) {
    FieldMaker maker;
    for (const ShapedGlyph& glyph : Font::Shape(U"Ahé ¿1?")) {
        const GlyphField expected = maker.Make(glyph.id);
        for (int call = 0; call < 2; ++call) {
            const GlyphField field = Font::Rasterize(glyph.id);
            EXPECT_EQ(field.size, expected.size);
            EXPECT_EQ(field.distances, expected.distances);
            EXPECT_EQ(field.box.min, expected.box.min);
        }
    }
}
