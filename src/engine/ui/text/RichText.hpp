#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.hpp"

namespace engine {

/// How one character is shown.
struct TextStyle {
    std::optional<Color> color;
    float scale = 1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// One bit for each TextEffect.
    unsigned effects = 0;
    /// Indices into the text's lists, or -1.
    int link = -1;
    int picture = -1;
};

/// Text with its tags read: <color=#rrggbb>, <size=150%>, <b>, <i>, <u>, <br>, <link=id>,
/// <sprite=icons/coin>, <sprite name=Hammer> (a name from the text sprite table) and the effects. Anything
/// else between angle brackets is ordinary text.
struct RichText {
    /// The character that stands for a picture.
    static constexpr char32_t pictureMark = 0xFFFC;

    /// A <size> without a percent sign is measured against the base size.
    static RichText Parse(std::string_view markup, float baseSize);
    static RichText Plain(std::string_view text);

    /// Without tags or pictures.
    std::string PlainText() const;
    /// Leaves each letter at most `most` of the accents and other marks that follow it, whatever invisible
    /// characters lie between them. A font stacks every mark over the one before, so a few hundred on one
    /// letter of a server's words rise as a stroke from the label over the screen; no language writes more
    /// than a few.
    void KeepMarksPerLetter(int most);

    std::u32string characters;
    /// One for each character.
    std::vector<TextStyle> styles;
    std::vector<std::string> links;
    std::vector<std::string> pictures;
};

/// Markup that shows the text as it stands, such as a name that the player typed: each < becomes <lt>.
std::string EscapeTags(std::string_view plain);

} // namespace engine
