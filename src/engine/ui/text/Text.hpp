#pragma once

#include "engine/ui/Graphic.hpp"
#include "engine/ui/layout/Layout.hpp"

namespace engine {

class TextLayout;

/// Words in a rectangle, on a canvas or, sorted like a sprite, in the world. RichText.hpp lists the tags.
class Text : public Graphic, public Measurable {
public:
    /// A text that the player can see, and the pixels that it covers.
    struct Visible {
        Ref<Text> text;
        Bounds area;
    };

    static constexpr int allCharacters = 1 << 30;
    /// No screen shows more than a few hundred words, but a label may be handed whatever a server sent, and
    /// each byte laid out costs some ninety of memory: a label keeps at most this many bytes, cut with an
    /// ellipsis.
    static constexpr std::size_t longestText = 16 << 10;
    /// Of a letter's accents that a label draws: enough for any language's, such as a Vietnamese vowel's two
    /// or a Thai consonant's three.
    static constexpr int mostMarksALetter = 3;

    /// Back to front. It does not know what covers them.
    static std::vector<Visible> AllVisible();

    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    /// For words that a server, a save or a player sent, which no screen can be laid out for: they keep to
    /// the box, cut with an ellipsis, and a label that does not wrap shows their line breaks as blanks, on
    /// one line.
    void SetOutsideText(std::string_view value);
    /// Without its tags.
    std::string PlainText() const;
    void SetRichText(bool value);

    float FontSize() const { return size; }
    /// From (0, 0) for the lower left to (1, 1).
    Vec2 Align() const { return align.Center(); }
    void SetAlign(Vec2 value) { align = Anchors::Point(value); }
    void SetWrap(bool value);
    void SetOutline(Color color, float width);
    /// Draws it in greys, as on a control that is switched off.
    void SetMuted(bool value) { muted = value; }

    /// Tags do not count.
    int CharacterCount() const;
    int VisibleCharacters() const { return visibleCharacters; }
    /// The rest keep their places, unseen.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }
    /// The id of the <link> at a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;
    /// Its glyphs as they lie in the rectangle now.
    const TextLayout& GetLayout() const;

    float PreferredLength(int axis) const override;
    void Draw(Painter& painter) override;
    void OnFieldsChanged() override;
    void Validate(Problems& problems) const override;

private:
    Bounds ContentBounds() const override;
    TextLayout& Shaped() const;
    void SetAnyText(std::string_view value, bool fromOutside);
    void Reshape();

    std::string text;
    float size = 36;
    /// Above zero, it shrinks as far as this to fit.
    float minSize = 0;
    Anchors align;
    bool wrap = true;
    /// Lines beyond its box are left out, the last ending in an ellipsis: for words that come from outside.
    bool cut = false;
    /// Set by the last text given: whether it came from outside.
    bool outside = false;
    float lineSpacing = 1;
    bool richText = true;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;

    bool muted = false;
    int visibleCharacters = allCharacters;
    mutable std::unique_ptr<TextLayout> layout;
    mutable std::string shapedText;

    DESCRIBED(Text);
};

} // namespace engine
