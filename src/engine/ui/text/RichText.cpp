/*
 * Reads markup into characters with one style each, plus lists of links and pictures that the
 * styles point into by index. The parser walks the markup once, keeping the tags still open and
 * the style they add up to, and stamps that style on whatever it appends. A tag that it cannot
 * apply is appended as ordinary text. KeepMarksPerLetter later thins the characters and styles
 * together, so that both stay the same length.
 */
#include "engine/ui/text/RichText.hpp"

#include "engine/base/ColorText.hpp"
#include "engine/base/Text.hpp"
#include "engine/ui/text/TextEffects.hpp"
#include "engine/ui/text/TextSprites.hpp"

#include <hb.h>

namespace engine {
namespace {

bool IsMark(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

/// A letter, digit, sign or space: what a following mark sits on. Controls, formats such as a zero-width
/// space or a soft hyphen, line separators and characters not yet assigned draw nothing of their own, so the
/// font stacks the marks after them on the letter before.
bool TakesMarks(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
        case HB_UNICODE_GENERAL_CATEGORY_SURROGATE:
        case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
            return false;
        default:
            return !IsMark(character);
    }
}

struct Tag {
    std::string name;
    std::string value;
    /// The word between the name and the value, as in `sprite name=Hammer`.
    std::string attribute;
};

/// Reads `name`, `name=value`, `name="value"` and `name attribute="value"`.
Tag ReadTag(std::string_view inside) {
    const size_t equals = inside.find('=');
    const std::string_view value = equals == inside.npos ? "" : inside.substr(equals + 1);
    const size_t nameEnd = std::min(inside.find_first_of(" ="), inside.size());
    const std::string_view between = inside.substr(nameEnd, std::min(equals, inside.size()) - nameEnd);
    return {ToLower(inside.substr(0, nameEnd)), Trim(value, " \"'"), ToLower(Trim(between, " "))};
}

class Parser {
public:
    explicit Parser(float baseSize) : baseSize(baseSize) {}

    RichText Parse(std::string_view markup) {
        while (!markup.empty()) {
            // Another < before the > means that this one opens no tag: in `1 < 2 <b>` the first <
            // is text and <b> is still read.
            const size_t end = markup.front() == '<' ? markup.find_first_of("<>", 1) : markup.npos;
            // Handle changes nothing when it returns false, so the same characters can then be
            // appended as text.
            if (end != markup.npos && markup[end] == '>' && Handle(ReadTag(markup.substr(1, end - 1)))) {
                markup.remove_prefix(end + 1);
                continue;
            }
            // Searching from 1 keeps a refused < inside the run, so each run takes at least one
            // character and the loop ends.
            const std::string_view run = markup.substr(0, markup.find('<', 1));
            Append(DecodeUtf8(run), style);
            markup.remove_prefix(run.size());
        }
        // Moves the result out, so a parser serves for one text only.
        return std::move(text);
    }

private:
    struct OpenTag {
        Tag tag;
        int link = -1;
    };

    void Append(std::u32string_view characters, const TextStyle& with) {
        text.characters += characters;
        // Styles only the characters just added; earlier ones keep theirs.
        text.styles.resize(text.characters.size(), with);
    }

    bool Handle(const Tag& tag) {
        if (tag.name.starts_with('/')) {
            return Close(tag.name.substr(1));
        }
        // These and sprites stand alone and never join the open tags, so a </br> finds nothing to
        // close and shows as text.
        if (tag.name == "br" || tag.name == "lt") {
            Append(tag.name == "br" ? U"\n" : U"<", style);
            return true;
        }
        if (tag.name == "sprite") {
            AppendPicture(tag.attribute == "name" ? TextSprites::KeyOf(tag.value) : PictureKeyOf(tag.value));
            return true;
        }
        // Holds the index that the link will have once it is pushed below. It is kept with the tag
        // so that Close can apply the same link again.
        const OpenTag opened{tag, static_cast<int>(text.links.size())};
        if (!Apply(opened)) {
            return false;
        }
        if (tag.name == "link") {
            text.links.push_back(tag.value);
        }
        open.push_back(opened);
        return true;
    }

    static std::string PictureKeyOf(const std::string& key) {
        // "coin" becomes "icons/coin", while a key with a slash stays as it is.
        return Contains(key, "/") ? key : "icons/" + key;
    }

    void AppendPicture(const std::string& name) {
        TextStyle with = style;
        with.picture = static_cast<int>(text.pictures.size());
        text.pictures.push_back(name);
        Append({&RichText::pictureMark, 1}, with);
    }

    // Tags need not close in the order they opened, so the style is worked out afresh.
    bool Close(const std::string& name) {
        // Searches from the latest tag back, so with two sizes open </size> ends the inner one and
        // the outer takes effect again.
        const auto last =
            std::find_if(open.rbegin(), open.rend(), [&](const auto& each) { return each.tag.name == name; });
        if (last == open.rend()) {
            return false;
        }
        // A reverse iterator's base is one past its element, hence the step back.
        open.erase(std::prev(last.base()));
        style = {};
        for (const OpenTag& each : open) {
            // Cannot fail here, as only tags that were applied once are in the list.
            Apply(each);
        }
        return true;
    }

    bool Apply(const OpenTag& opened) {
        const std::string& name = opened.tag.name;
        const std::string& value = opened.tag.value;
        if (name == "b") {
            style.bold = true;
        } else if (name == "i") {
            style.italic = true;
        } else if (name == "u") {
            style.underline = true;
        } else if (name == "link") {
            style.link = opened.link;
        } else if (name == "size") {
            return ApplySize(value);
        } else if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
            style.color = color;
        } else if (const unsigned effect = TextEffects::BitOf(name)) {
            // Effects add up, whereas an inner colour, size or link replaces the outer.
            style.effects |= effect;
        } else {
            return false;
        }
        return true;
    }

    bool ApplySize(const std::string& value) {
        constexpr float largestScale = 10;
        const auto number = ParseFloat(TrimEnd(value, "%"));
        // Written as a negation so that NaN is refused along with zero and negative sizes.
        if (!number || !(*number > 0)) {
            return false;
        }
        // With a base size of 36, both "54" and "150%" give 1.5, and "5000%" is held to 10. The
        // scale is set, not multiplied, so a 50% inside a 50% is still half size.
        style.scale = std::min(*number / (value.ends_with('%') ? 100 : baseSize), largestScale);
        return true;
    }

    float baseSize;
    RichText text;
    TextStyle style;
    std::vector<OpenTag> open;
};

} // namespace

RichText RichText::Parse(std::string_view markup, float baseSize) {
    return Parser(baseSize).Parse(markup);
}

std::string EscapeTags(std::string_view plain) {
    // `<b>` becomes `<lt>b>`, which Parse shows as `<b>` again. A > needs no escape, since it
    // counts only after a <.
    return Replace(plain, "<", "<lt>");
}

RichText RichText::Plain(std::string_view plain) {
    RichText text;
    text.characters = DecodeUtf8(plain);
    text.styles.resize(text.characters.size());
    return text;
}

std::string RichText::PlainText() const {
    // Works on a copy, since erasing from the characters themselves would put the styles out of
    // step.
    std::u32string plain = characters;
    std::erase(plain, pictureMark);
    return EncodeUtf8(plain);
}

// Compacts both lists in place: kept never passes index, so nothing is overwritten before it is
// read. Invisible characters are kept and neither count nor start a new letter. With a most of 1,
// a letter, an accent, a zero-width space and a second accent lose only the second accent. Indices
// into the links and pictures stay valid, as those lists are not touched.
void RichText::KeepMarksPerLetter(int most) {
    size_t kept = 0;
    int marks = 0;
    for (size_t index = 0; index < characters.size(); ++index) {
        const bool isMark = IsMark(characters[index]);
        if (isMark) {
            ++marks;
        } else if (TakesMarks(characters[index])) {
            marks = 0;
        }
        if (isMark && marks > most) {
            continue;
        }
        characters[kept] = characters[index];
        styles[kept] = styles[index];
        ++kept;
    }
    characters.resize(kept);
    styles.resize(kept);
}

} // namespace engine
