#pragma once

#include "engine/base/Enum.hpp"
#include "engine/input/PointerEvent.hpp"
#include "engine/scene/AuthoredEvent.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Graphic;
class Text;
struct Keystroke;

NAMED_ENUM(FieldKind, Line, Multiline, Password, Integer, Decimal);

/// A box to type in. A tap starts the editing; Return, Escape or a press elsewhere ends it.
class TextField : public Component, public IPointerClickHandler {
public:
    const std::string& GetText() const { return text; }
    /// Raises onValueChanged if it differs. The kind and the limit apply only to what the player types.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    Ref<Text> Placeholder() const { return placeholder; }

    FieldKind Kind() const { return kind; }
    void SetKind(FieldKind value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

    void OnPointerClick(PointerEvent& event) override;
    void OnFieldsChanged() override;

    // Each gives the text.
    AuthoredEvent<std::string> onSelect;
    AuthoredEvent<std::string> onValueChanged;
    /// However the editing ended.
    AuthoredEvent<std::string> onEndEdit;
    /// After onEndEdit, when Return ended it.
    AuthoredEvent<std::string> onSubmit;

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Unfocus(); }
    void Update() override;

    bool CanBeUsed() const;
    void OnAnyPress(PointerEvent& event);
    void Take(const Keystroke& stroke);
    void Insert(std::string_view typed);
    bool Accepts(const std::u32string& characters, char32_t character) const;
    void Erase(int index);
    void MoveCaret(int index);
    void Refresh();
    /// The caret's middle before the character with this index, in the label's space.
    Vec2 CaretPoint(int index) const;
    void PlaceCaret();

    std::string text;
    FieldKind kind = FieldKind::Line;
    /// Zero for none.
    int characterLimit = 0;
    bool interactable = true;
    /// Fills a clipping parent, within which it scrolls.
    Ref<Text> label;
    Ref<Text> placeholder;
    /// A child of the label.
    Ref<Graphic> caret;

    bool focused = false;
    int caretIndex = 0;
    double caretMovedAt = 0;

    DESCRIBED(TextField);
};

} // namespace engine
