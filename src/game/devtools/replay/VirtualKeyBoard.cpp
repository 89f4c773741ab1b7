/*
 * Types text with on-screen keys into a display line, and copies it into a field of the scene on
 * closing. Rows create their keys from a string in Awake, and a key sends its character to the
 * keyboard above it in the node tree. ShowKeyBoard remembers the focused field and fills the
 * display line from it; HideKeyBoard writes the text back and forgets the field. Between the two
 * calls, the keys change only the display line.
 */
#include "game/devtools/replay/VirtualKeyBoard.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "engine/base/Text.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/TextField.hpp"

namespace trovelle {

/// A key that types a character. The other keys are plain buttons that call the keyboard.
class KeyboardButtonKey : public Component {
public:
    const std::string& Char() const { return character; }

    // Changes the typed character and the label together, since a click sends the character and
    // not the label. The label is looked up among inactive nodes too, because the key may be in a
    // hidden layout.
    void UpdateChar(std::string value) {
        character = std::move(value);
        GetComponentInChildren<engine::Text>(engine::Inactive::Include)->SetText(character);
    }

private:
    void Awake() override {
        // The character is read at the click, so a later UpdateChar takes effect without a new
        // listener. The parent is looked up then too, and the key must sit under a
        // VirtualKeyBoard.
        GetComponent<engine::Button>()->onClick.Add(
            this, [this] { GetComponentInParent<VirtualKeyBoard>()->AddCharToInput(character); });
    }

    std::string character;

    DESCRIBED(KeyboardButtonKey);
};

DESCRIBE(KeyboardButtonKey, Component) {}

/// A row with one key for each of its characters.
class KeyboardRow : public Component {
    void Awake() override {
        // Goes by code points rather than bytes: "ñ" takes two bytes in UTF-8 but must give one
        // key.
        for (const char32_t character : engine::DecodeUtf8(characters)) {
            engine::Instantiate(key, GetNode())->UpdateChar(engine::EncodeUtf8(character));
        }
    }

    std::string characters;
    Ref<KeyboardButtonKey> key;

    DESCRIBED(KeyboardRow);
};

DESCRIBE(KeyboardRow, Component) {
    type.Field("characters", &KeyboardRow::characters).Required();
    type.Field("key", &KeyboardRow::key).Required();
}

DESCRIBE(VirtualKeyBoard, Component) {
    type.Field("BackgroundPanel", &VirtualKeyBoard::BackgroundPanel).Required();
    type.Field("InputFieldDisplay", &VirtualKeyBoard::InputFieldDisplay).Required();
    type.Field("AlphabeticLines", &VirtualKeyBoard::AlphabeticLines).Required();
    type.Field("NumericLines", &VirtualKeyBoard::NumericLines).Required();
    type.Field("SymbolsLines", &VirtualKeyBoard::SymbolsLines).Required();
    type.Method("ShowKeyBoard", &VirtualKeyBoard::ShowKeyBoard);
    type.Method("HideKeyBoard", &VirtualKeyBoard::HideKeyBoard);
    type.Method("AddCharToInput", &VirtualKeyBoard::AddCharToInput);
    type.Method("RemoveChar", &VirtualKeyBoard::RemoveChar);
    type.Method("ToogleMayusMinusAllKeys", &VirtualKeyBoard::ToogleMayusMinusAllKeys);
    type.Method("EnableAlphabetic", &VirtualKeyBoard::EnableAlphabetic);
    type.Method("EnableNumeric", &VirtualKeyBoard::EnableNumeric);
    type.Method("EnableSymbols", &VirtualKeyBoard::EnableSymbols);
}

Ref<engine::TextField> VirtualKeyBoard::FocusedField() {
    return engine::FirstOrEmpty(engine::FindAllInScene<engine::TextField>(),
                                [](const auto& field) { return field->IsFocused(); });
}

void VirtualKeyBoard::ShowKeyBoard() {
    // Must come before Focus() below, which takes the focus away from this field.
    InputFieldSelected = FocusedField();
    if (!InputFieldSelected) {
        return;
    }
    BackgroundPanel->SetActive(true);
    InputFieldDisplay->SetKind(InputFieldSelected->Kind());
    InputFieldDisplay->Placeholder()->SetText(InputFieldSelected->Placeholder()->GetText());
    InputFieldDisplay->SetText(InputFieldSelected->GetText());
    // So that a real keyboard types into the same line.
    InputFieldDisplay->Focus();
    ShowLayout(InputFieldSelected->Kind() == engine::FieldKind::Integer ? NumericLines : AlphabeticLines);
}

void VirtualKeyBoard::HideKeyBoard() {
    if (InputFieldSelected) {
        // The exchange empties InputFieldSelected before SetText runs, so anything that closes the
        // keyboard in answer to the new text finds no field to write again.
        std::exchange(InputFieldSelected, {})->SetText(InputFieldDisplay->GetText());
    }
    BackgroundPanel->SetActive(false);
}

// Appends at the end of the line, wherever its caret stands.
void VirtualKeyBoard::AddCharToInput(const std::string& character) {
    InputFieldDisplay->SetText(InputFieldDisplay->GetText() + character);
}

void VirtualKeyBoard::RemoveChar() {
    // Decoded first so that a whole code point goes: dropping one byte of "é" would leave broken
    // UTF-8. An empty line stays as it is, since pop_back needs a character.
    std::u32string characters = engine::DecodeUtf8(InputFieldDisplay->GetText());
    if (!characters.empty()) {
        characters.pop_back();
        InputFieldDisplay->SetText(engine::EncodeUtf8(characters));
    }
}

// Converts each key from its present character, hidden layouts included, so that a layout shown
// later has the same case. upperCase starts as false, so rows are expected to be written in lower
// case; a row of capitals would look unchanged after the first press.
void VirtualKeyBoard::ToogleMayusMinusAllKeys() {
    upperCase = !upperCase;
    for (const auto& key : GetComponentsInChildren<KeyboardButtonKey>(engine::Inactive::Include)) {
        key->UpdateChar(upperCase ? engine::ToUpper(key->Char()) : engine::ToLower(key->Char()));
    }
}

void VirtualKeyBoard::ShowLayout(Ref<Node> shown) {
    // Leaves one layout active, provided that the node passed in is one of these three.
    for (const Ref<Node> layout : {AlphabeticLines, NumericLines, SymbolsLines}) {
        layout->SetActive(layout == shown);
    }
}

} // namespace trovelle
