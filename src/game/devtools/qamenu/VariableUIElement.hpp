#pragma once

#include "engine/base/DateTime.hpp"
#include "engine/base/OrderedMap.hpp"
#include "game/devtools/qamenu/BrowserSection.hpp"

namespace engine {
class Text;
class Toggle;
} // namespace engine

namespace trovelle {

class VariableBase;

/// The variable editor's changes that have not been saved yet. They outlast the menu.
struct PendingEdits {
    /// The new texts, in the order of editing.
    static inline Global<engine::OrderedMap<VariableBase*, std::string>> values;
    static inline Global<Event<>> onChanged;
};

/// The row of one saved variable, with the editor that suits its type.
class VariableUIElement : public FoldingRow {
public:
    void Initialize(VariableBase& shown, bool showFullPath);

private:
    void AssignValue(const std::string& text);
    void markAsChanged(const std::string& text);
    void onSelectedToSave(bool on);
    void onClickDate();
    void onClickTime();
    void ShowDate(engine::DateTime value);
    void onValueChangedDate() { markAsChanged(ComposedDate()); }
    std::string ComposedDate() const;
    void OnClickCopyValue();
    void OnClickPasteValue();
    void OnClickCopyDefault();

    Ref<engine::Text> title;
    Ref<engine::Text> description;
    Ref<engine::Text> defaultValue;
    Ref<engine::Toggle> selected;
    Ref<engine::TextField> NoBoolValue;
    Ref<engine::Toggle> BoolValue;
    Ref<Node> Date;
    Ref<engine::Text> dateText;
    Ref<engine::Text> timeText;
    Ref<engine::TextField> seconds;
    Ref<engine::TextField> milliseconds;

    VariableBase* variable = nullptr;
    engine::DateTime date;

    DESCRIBED(VariableUIElement);
};

} // namespace trovelle
