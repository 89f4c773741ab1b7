#include "engine/ui/text/Text.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Text.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Painter.hpp"
#include "engine/ui/text/TextLayout.hpp"
#include "engine/ui/text/TextPainter.hpp"

namespace engine {
namespace {

Color Muted(Color color) {
    constexpr Color darkest{0.6f, 0.55f, 0.51f};
    const float lightness = std::min({color.r, color.g, color.b});
    return Lerp(darkest, Color::White(), lightness * lightness).WithAlpha(color.a);
}

} // namespace

DESCRIBE(Text, Graphic) {
    type.Field("text", &Text::text);
    type.Field("size", &Text::size);
    type.Field("minSize", &Text::minSize);
    type.Field("align", &Text::align);
    type.Field("wrap", &Text::wrap);
    type.Field("cut", &Text::cut);
    type.Field("lineSpacing", &Text::lineSpacing);
    type.Field("richText", &Text::richText);
    type.Field("outlineColor", &Text::outlineColor);
    type.Field("outlineWidth", &Text::outlineWidth);
    type.Method("SetText", &Text::SetText);
    type.Method("SetOutsideText", &Text::SetOutsideText);
}

std::vector<Text::Visible> Text::AllVisible() {
    std::vector<Visible> found;
    for (const DrawItem& item : DrawOrder::Sort()) {
        auto* text = dynamic_cast<Text*>(item.drawable);
        if (const auto area = text ? text->VisibleArea(item.state) : std::nullopt) {
            found.push_back({text, *area});
        }
    }
    return found;
}

Text::Text() {
    raycastTarget = false;
}

Text::~Text() = default;

void Text::SetText(std::string_view value) {
    SetAnyText(value, false);
}

void Text::SetOutsideText(std::string_view value) {
    SetAnyText(value, true);
}

void Text::SetAnyText(std::string_view value, bool fromOutside) {
    if (outside != fromOutside) {
        outside = fromOutside;
        Reshape();
    }
    std::string shortened;
    if (value.size() > longestText) {
        shortened = Shortened(value, longestText);
        value = shortened;
    }
    if (text != value) {
        text = value;
        Reshape();
    }
}

std::string Text::PlainText() const {
    return Shaped().Content().PlainText();
}

void Text::SetRichText(bool value) {
    richText = value;
    Reshape();
}

void Text::SetWrap(bool value) {
    wrap = value;
    // Words from outside are shaped on one line or as they came, after the wrap.
    if (outside) {
        layout.reset();
    }
    Layout::MarkDirty(GetNode());
}

void Text::SetOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
}

int Text::CharacterCount() const {
    return static_cast<int>(Shaped().Content().characters.size());
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const Vec2 point = GetRect().ScreenToLocal(screenPoint);
    const RichText& content = Shaped().Content();
    for (const auto& glyph : GetLayout().Glyphs()) {
        const int link = content.styles[glyph.character].link;
        if (link >= 0 && glyph.Box().Contains(point)) {
            return content.links[link];
        }
    }
    return std::nullopt;
}

const TextLayout& Text::GetLayout() const {
    const Bounds box = LocalBounds();
    // A text that was given no room, as is usual in the world, spreads out from its node.
    const bool boxed = box.Size().x > 0;
    Shaped().Place(
        {size, lineSpacing, wrap && boxed, Align(), boxed ? minSize : 0, (cut || outside) && boxed}, box);
    return *layout;
}

float Text::PreferredLength(int axis) const {
    return Shaped().Measure({size, lineSpacing, wrap && axis == 1}, GetRect().Width())[axis];
}

void Text::Draw(Painter& painter) {
    const Color color = muted ? Muted(DrawnColor()) : DrawnColor();
    if (text.empty() || color.a <= 0 || !painter.Sees(ContentBounds())) {
        return;
    }
    const TextPainter glyphs(painter, *layout, visibleCharacters);
    const float shrunk = layout->FittedSize() / size;
    const float outline = outlineWidth * shrunk;
    if (shadow.color.a > 0) {
        glyphs.PaintBehind(shadow.color.WithAlpha(shadow.color.a * color.a), shadow.offset * shrunk, outline,
                           shadow.blur);
    }
    if (outline > 0) {
        const Color rim = muted ? Muted(outlineColor) : outlineColor;
        glyphs.PaintBehind(rim * Tint().WithAlpha(color.a), Vec2(0), outline, 0);
    }
    glyphs.PaintFace(color);
}

void Text::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    // An animation of the colour comes through here in every frame, and must not shape the text each time.
    if (text != shapedText) {
        layout.reset();
    }
    Layout::MarkDirty(GetNode());
}

void Text::Validate(Problems& problems) const {
    Graphic::Validate(problems);
    for (const std::string& picture : Shaped().Content().pictures) {
        problems.RequireName(AssetKind::Picture, picture);
    }
}

Bounds Text::ContentBounds() const {
    return GetLayout().Extent();
}

TextLayout& Text::Shaped() const {
    if (!layout) {
        RichText content = richText ? RichText::Parse(text, size) : RichText::Plain(text);
        // Every label, not only those given words from outside: a toast, a dialog or a line of the game's own
        // words may quote what a server or a save holds, and no language of ours writes more.
        content.KeepMarksPerLetter(mostMarksALetter);
        if (outside && !wrap) {
            // A line that a server broke would stand over whatever lies below a one-line label.
            std::ranges::replace_if(content.characters, [](char32_t each) { return each < ' '; }, U' ');
        }
        layout = std::make_unique<TextLayout>(std::move(content));
        shapedText = text;
    }
    return *layout;
}

void Text::Reshape() {
    layout.reset();
    Layout::MarkDirty(GetNode());
}

} // namespace engine
