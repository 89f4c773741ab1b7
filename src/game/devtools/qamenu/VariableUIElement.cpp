/*
 * Shows one saved variable in an editor for its type and collects changes as text in PendingEdits,
 * without writing to the variable itself. Typing, switching, picking a date and pasting all end in
 * markAsChanged. The selected toggle mirrors whether an edit is pending, and switching it off
 * discards that edit. Since PendingEdits is shared and outlasts the row, Initialize looks there
 * first and falls back on the stored value.
 */
#include "game/devtools/qamenu/VariableUIElement.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "engine/ui/widgets/Toggle.hpp"
#include "game/devtools/cheats/CheatText.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"

namespace trovelle {
namespace {

using engine::DateTime;

// Bool and DateTime end up as Line too, which does no harm because their rows hide the text field.
engine::FieldKind FieldKindFor(VariableType type) {
    if (type == VariableType::Int) {
        return engine::FieldKind::Integer;
    }
    return PersistentTypeData::IsNumber(type) ? engine::FieldKind::Decimal : engine::FieldKind::Line;
}

/// A saved record can run to thousands of characters.
std::string Shortened(const std::string& text) {
    constexpr size_t mostCharacters = 24;
    // The limit counts code points, not bytes, so a cut cannot split a UTF-8 character. A text of
    // 24 characters is kept whole; one of 25 becomes its first 24 and "...".
    const std::u32string characters = engine::DecodeUtf8(text);
    return characters.size() <= mostCharacters
               ? text
               : engine::EncodeUtf8(characters.substr(0, mostCharacters)) + "...";
}

} // namespace

DESCRIBE(VariableUIElement, FoldingRow) {
    type.Field("title", &VariableUIElement::title).Required();
    type.Field("description", &VariableUIElement::description).Required();
    type.Field("defaultValue", &VariableUIElement::defaultValue).Required();
    type.Field("selected", &VariableUIElement::selected).Required();
    type.Field("NoBoolValue", &VariableUIElement::NoBoolValue).Required();
    type.Field("BoolValue", &VariableUIElement::BoolValue).Required();
    type.Field("Date", &VariableUIElement::Date).Required();
    type.Field("dateText", &VariableUIElement::dateText).Required();
    type.Field("timeText", &VariableUIElement::timeText).Required();
    type.Field("seconds", &VariableUIElement::seconds).Required();
    type.Field("milliseconds", &VariableUIElement::milliseconds).Required();
    type.Method("onClickDate", &VariableUIElement::onClickDate);
    type.Method("onClickTime", &VariableUIElement::onClickTime);
    type.Method("OnClickCopyValue", &VariableUIElement::OnClickCopyValue);
    type.Method("OnClickPasteValue", &VariableUIElement::OnClickPasteValue);
    type.Method("OnClickCopyDefault", &VariableUIElement::OnClickCopyDefault);
}

void VariableUIElement::Initialize(VariableBase& shown, bool showFullPath) {
    variable = &shown;
    const bool isDate = shown.IdType() == VariableType::DateTime;
    const bool isBool = shown.IdType() == VariableType::Bool;
    const std::string name = showFullPath ? shown.FullPath() : shown.NameVariable();
    GetNode().SetName(shown.NameVariable());
    // The value in brackets is the stored one, even while the editor shows a pending edit. Dates
    // leave it out.
    title->SetOutsideText(isDate ? name : fmt::format("{} ({})", name, Shortened(shown.Value())));
    description->SetText(shown.Description().empty() ? engine::EnumName(shown.IdType())
                                                     : shown.Description());
    defaultValue->SetText("Default: " + Shortened(shown.DefaultValue()));

    Date->SetActive(isDate);
    BoolValue->SetActive(isBool);
    // The three conditions exclude each other, so exactly one editor is visible.
    NoBoolValue->SetActive(!isDate && !isBool);
    NoBoolValue->SetKind(FieldKindFor(shown.IdType()));

    const bool isPending = PendingEdits::values->contains(variable);
    selected->SetIsOnWithoutNotify(isPending);
    // The toggle can be used only while an edit is pending: it can be switched off by hand to
    // discard, but there is nothing to switch on without an edit.
    selected->SetInteractable(isPending);
    AssignValue(isPending ? PendingEdits::values->at(variable) : shown.Value());

    // The listeners come last, after the editors have been filled, so that building the row does
    // not count as an edit.
    selected->onValueChanged.Add(this, &VariableUIElement::onSelectedToSave);
    NoBoolValue->onValueChanged.Add(this, &VariableUIElement::markAsChanged);
    BoolValue->onValueChanged.Add(this, [this](bool on) { markAsChanged(engine::ToText(on)); });
    for (const auto& field : {seconds, milliseconds}) {
        // The field's own text is ignored, because a date is always composed anew from all of its
        // parts.
        field->onValueChanged.Add(this, [this](const std::string&) { onValueChangedDate(); });
    }
}

// Fills the editor without notifying, since a notification would record the shown value as an
// edit. Text that cannot be parsed shows as false or as a default DateTime.
void VariableUIElement::AssignValue(const std::string& text) {
    if (variable->IdType() == VariableType::Bool) {
        BoolValue->SetIsOnWithoutNotify(engine::ParseBool(text).value_or(false));
    } else if (variable->IdType() == VariableType::DateTime) {
        // ShowDate must come first: it sets the date from which the seconds and milliseconds are
        // taken.
        ShowDate(DateTime::Parse(text).value_or(DateTime()));
        seconds->SetTextWithoutNotify(date.ToString("ss"));
        milliseconds->SetTextWithoutNotify(date.ToString("fff"));
    } else {
        NoBoolValue->SetTextWithoutNotify(text);
    }
}

void VariableUIElement::markAsChanged(const std::string& text) {
    // The text is stored before the toggle and the event announce it, so listeners find it in
    // place. A further edit of the same variable replaces the earlier text.
    PendingEdits::values->insert_or_assign(variable, text);
    selected->SetIsOn(true);
    PendingEdits::onChanged->Raise();
}

void VariableUIElement::onSelectedToSave(bool on) {
    selected->SetInteractable(on);
    if (!on) {
        // The edit is erased before the event is raised, and AssignValue stays silent, so
        // restoring the stored value does not make it pending again.
        PendingEdits::values->erase(variable);
        AssignValue(variable->Value());
        PendingEdits::onChanged->Raise();
    }
}

void VariableUIElement::onClickDate() {
    engine::Dialogs::PickDate(date, {this, [this](DateTime picked) {
                                         // The labels have to be updated first, because
                                         // ComposedDate reads them and not the picked value.
                                         ShowDate(picked);
                                         onValueChangedDate();
                                     }});
}

void VariableUIElement::onClickTime() {
    engine::Dialogs::PickTime(date, {this, [this](DateTime picked) {
                                         ShowDate(picked);
                                         // Seconds and milliseconds still come from their own
                                         // fields, whatever the picked time holds.
                                         onValueChangedDate();
                                     }});
}

void VariableUIElement::ShowDate(DateTime value) {
    date = value;
    dateText->SetText(date.ToString("yyyy-M-d"));
    // Hour and minute are not padded, so five past nine reads "9:5".
    timeText->SetText(fmt::format("{}:{}", date.Hour(), date.Minute()));
}

// Built from the visible texts because typing seconds or milliseconds does not update the date
// member. With "9:5", "07" and "040" the time part becomes "9:5:07.040".
std::string VariableUIElement::ComposedDate() const {
    return fmt::format("{} {}:{}.{}", dateText->GetText(), timeText->GetText(), seconds->GetText(),
                       milliseconds->GetText());
}

void VariableUIElement::OnClickCopyValue() {
    // Copies what the editor stands for: the pending text if there is one, otherwise the stored
    // value.
    const bool isPending = PendingEdits::values->contains(variable);
    engine::Device::SetClipboard(isPending ? PendingEdits::values->at(variable) : variable->Value());
}

void VariableUIElement::OnClickPasteValue() {
    const std::string text = engine::Device::Clipboard();
    if (SuitsVariable(text, *variable)) {
        AssignValue(text);
        // Needed as a separate step because AssignValue does not notify. A text that does not suit
        // the variable changes neither the editor nor the pending edits.
        markAsChanged(text);
    } else {
        CheatsManager::TriggerResultNotification("The clipboard does not suit " + variable->FullPath());
    }
}

void VariableUIElement::OnClickCopyDefault() {
    // The full default is copied, not the shortened form on the label.
    engine::Device::SetClipboard(variable->DefaultValue());
}

} // namespace trovelle
