/*
 * Edits text from keystrokes and shows it through a label and a caret. Focus hooks the field up to
 * presses and the back key, and Unfocus undoes both. While focused, Update hands the keystrokes to
 * Take, which inserts, erases, moves the caret or ends the editing. Edits reach
 * SetTextWithoutNotify, which pulls the caret back into range and calls Refresh to fill the label
 * and place the caret. caretIndex counts code points, not bytes, so edits decode the text first.
 */
#include "engine/ui/widgets/TextField.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"
#include "engine/input/BackKey.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/text/TextLayout.hpp"

namespace engine {
namespace {

constexpr double blinkSeconds = 1.1;
constexpr char32_t passwordMark = U'•';

Global<Ref<TextField>> focusedField;

/// A field of one line may be handed a server's words, whose line breaks would stand them over the field's
/// edges: they show as blanks, one for one, so that the caret keeps its place.
std::string OnOneLine(std::string text) {
    // Bytes of a longer UTF-8 character are either negative or above the blank, so they stay
    // whole.
    std::ranges::replace_if(text, [](char each) { return each >= 0 && each < ' '; }, ' ');
    return text;
}

} // namespace

DESCRIBE(TextField, Component) {
    type.Field("text", &TextField::text);
    type.Field("kind", &TextField::kind);
    type.Field("characterLimit", &TextField::characterLimit);
    type.Field("interactable", &TextField::interactable);
    type.Field("label", &TextField::label).Required();
    type.Field("placeholder", &TextField::placeholder);
    type.Field("caret", &TextField::caret).Required();
    type.Field("onSelect", &TextField::onSelect);
    type.Field("onValueChanged", &TextField::onValueChanged);
    type.Field("onEndEdit", &TextField::onEndEdit);
    type.Field("onSubmit", &TextField::onSubmit);
    type.Method("SetText", &TextField::SetText);
    type.Method("Focus", &TextField::Focus);
}

void TextField::SetText(std::string_view value) {
    if (text != value) {
        SetTextWithoutNotify(value);
        onValueChanged.Raise(text);
    }
}

void TextField::SetTextWithoutNotify(std::string_view value) {
    text = value;
    MoveCaret(caretIndex);
    Refresh();
}

void TextField::SetKind(FieldKind value) {
    kind = value;
    Refresh();
}

void TextField::Focus() {
    if (focused || !IsActiveAndEnabled() || !interactable) {
        return;
    }
    // May return this very field, since Unfocus does not clear the global; focused is still false
    // here, so that call does nothing.
    if (const Ref<TextField> other = std::exchange(*focusedField, this)) {
        other->Unfocus();
    }
    focused = true;
    EventSystem::OnAnyPress().Add(this, &TextField::OnAnyPress);
    BackKey::Claim({this, &TextField::Unfocus});
    MoveCaret(Text::allCharacters);
    Refresh();
    onSelect.Raise(text);
}

void TextField::Unfocus() {
    // The exchange lets the several ways out overlap: onEndEdit is raised once for each editing,
    // even if a listener calls Unfocus again.
    if (std::exchange(focused, false)) {
        EventSystem::OnAnyPress().Remove(this, &TextField::OnAnyPress);
        BackKey::Release({this, &TextField::Unfocus});
        Refresh();
        onEndEdit.Raise(text);
    }
}

void TextField::OnPointerClick(PointerEvent& event) {
    if (!CanBeUsed()) {
        return;
    }
    if (!focused) {
        Focus();
        return;
    }
    const Vec2 point = label->GetRect().ScreenToLocal(event.position);
    // Being on the right line counts for far more than being near within it.
    const auto distance = [&](int index) { return glm::length((CaretPoint(index) - point) * Vec2(1, 100)); };
    // A miss of 1 in height weighs as much as 100 across: a place 30 off on the same line scores
    // 30, one directly above by 20 scores 2000. The loop runs to the count itself, for the caret
    // after the last character.
    int nearest = 0;
    for (int index = 1; index <= label->CharacterCount(); ++index) {
        nearest = distance(index) < distance(nearest) ? index : nearest;
    }
    MoveCaret(nearest);
}

void TextField::OnFieldsChanged() {
    Component::OnFieldsChanged();
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void TextField::Update() {
    // SetInteractable only sets the flag, so the editing ends here. A canvas group's veto merely
    // drops the keystrokes and keeps the focus.
    if (focused && !interactable) {
        Unfocus();
    }
    if (!focused) {
        return;
    }
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Tested for each stroke, as Return or a listener may end the editing halfway through the
        // list.
        if (focused && CanBeUsed()) {
            Take(stroke);
        }
    }
    PlaceCaret();
}

bool TextField::CanBeUsed() const {
    return interactable && CanvasGroup::AllowsInteraction(GetNode());
}

void TextField::OnAnyPress(PointerEvent& event) {
    if (!EventSystem::Reaches(event.position, GetNode())) {
        Unfocus();
    }
}

void TextField::Take(const Keystroke& stroke) {
    const std::string& key = stroke.key;
    const bool enter = key == "Return" || key == "Keypad Enter";
    if (!stroke.text.empty()) {
        Insert(stroke.text);
    } else if (key == "V" && (Input::KeyHeld("Left Ctrl") || Input::KeyHeld("Right Ctrl"))) {
        Insert(Device::Clipboard());
    } else if (key == "Backspace" || key == "Delete") {
        // Backspace at the start asks for -1, which Erase ignores.
        Erase(key == "Delete" ? caretIndex : caretIndex - 1);
    } else if (key == "Left" || key == "Right") {
        MoveCaret(caretIndex + (key == "Left" ? -1 : 1));
    } else if (key == "Home" || key == "End") {
        MoveCaret(key == "Home" ? 0 : Text::allCharacters);
    } else if (enter && kind == FieldKind::Multiline) {
        Insert("\n");
    } else if (enter) {
        Unfocus();
        onSubmit.Raise(text);
    }
}

void TextField::Insert(std::string_view typed) {
    std::u32string characters = DecodeUtf8(text);
    for (const char32_t character : DecodeUtf8(typed)) {
        // Judged against the text with the earlier characters already in it: with a limit of 5,
        // pasting xyz at the end of abc leaves abcxy, and 1a2 in an empty integer field leaves 12.
        if (Accepts(characters, character)) {
            characters.insert(caretIndex++, 1, character);
        }
    }
    SetText(EncodeUtf8(characters));
}

bool TextField::Accepts(const std::u32string& characters, char32_t character) const {
    if (characterLimit > 0 && std::ssize(characters) >= characterLimit) {
        return false;
    }
    if (kind != FieldKind::Integer && kind != FieldKind::Decimal) {
        return character >= ' ' || (character == '\n' && kind == FieldKind::Multiline);
    }
    // Nothing may go before a leading minus, which also rules out a second one.
    if (caretIndex == 0 && characters.starts_with('-')) {
        return false;
    }
    const bool firstPoint =
        character == '.' && kind == FieldKind::Decimal && characters.find('.') == characters.npos;
    return (character >= '0' && character <= '9') || (character == '-' && caretIndex == 0) || firstPoint;
}

void TextField::Erase(int index) {
    std::u32string characters = DecodeUtf8(text);
    if (index >= 0 && index < std::ssize(characters)) {
        // Set before SetText, which clamps the caret to the new text and draws it there.
        caretIndex = index;
        SetText(EncodeUtf8(characters.erase(index, 1)));
    }
}

void TextField::MoveCaret(int index) {
    caretIndex = Clamp(index, 0, static_cast<int>(CountCodePoints(text)));
    // Restarts the blink, so that the caret shows at once after a move or an edit.
    caretMovedAt = Time::RealNow();
}

void TextField::Refresh() {
    const bool hidden = kind == FieldKind::Password;
    label->SetRichText(false);
    label->SetWrap(kind == FieldKind::Multiline);
    if (hidden) {
        label->SetText(EncodeUtf8(std::u32string(CountCodePoints(text), passwordMark)));
    } else {
        label->SetText(kind == FieldKind::Multiline ? text : OnOneLine(text));
    }
    for (const Ref<Text>& shown : {label, placeholder}) {
        if (shown) {
            shown->SetAlign({shown->Align().x, kind == FieldKind::Multiline ? 1 : 0.5f});
        }
    }
    if (placeholder) {
        placeholder->SetEnabled(text.empty());
    }
    PlaceCaret();
}

Vec2 TextField::CaretPoint(int index) const {
    const auto& glyphs = label->GetLayout().Glyphs();
    const Bounds box = label->LocalBounds();
    const float lineHeight = label->FontSize() * Font::lineHeight;
    // In a box 100 high with lines of 20, an align of 0.5 puts this 10 + 80 * 0.5 = 50 above the
    // bottom, and 1 puts it at 90, the middle of the top line.
    const Vec2 start =
        box.min + Vec2(0, lineHeight / 2) + (box.Size() - Vec2(0, lineHeight)) * label->Align();
    if (glyphs.empty()) {
        return start;
    }
    // The search needs the glyphs in character order. A character without a glyph takes the place
    // of the next one that has it.
    const auto next = std::ranges::lower_bound(glyphs, index, {}, &TextLayout::PlacedGlyph::character);
    if (next != glyphs.end()) {
        return {next->pen.x, next->Box().Center().y};
    }
    const Bounds last = glyphs.back().Box();
    return text.ends_with('\n') ? Vec2(start.x, last.Center().y - lineHeight)
                                : Vec2(last.max.x, last.Center().y);
}

void TextField::PlaceCaret() {
    Rect& labelRect = label->GetRect();
    caret->SetEnabled(focused &&
                      std::fmod(Time::RealNow() - caretMovedAt, blinkSeconds) < blinkSeconds * 0.6);
    if (!focused) {
        labelRect.SetAt(Vec2(0));
        return;
    }
    const Vec2 point = CaretPoint(caretIndex);
    caret->GetNode().SetLocalPosition(point);

    // The label scrolls only as far as it takes to keep the caret in the box.
    const Bounds box = labelRect.LocalBounds();
    const Vec2 half = caret->GetRect().Size() / 2.0f;
    // With the box ending at 100, half a caret of 1 and the point at 130, this is -31; at 50 it is
    // 0, as the scroll is worked out afresh and not added to the last one.
    Vec2 scroll(std::min(box.max.x - half.x - point.x, 0.0f), 0);
    if (kind == FieldKind::Multiline) {
        scroll = {0, std::max(box.min.y + half.y - point.y, 0.0f)};
    }
    labelRect.SetAt(scroll);
}

} // namespace engine
