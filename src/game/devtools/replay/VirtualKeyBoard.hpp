#pragma once

#include "game/Common.hpp"

namespace engine {
class TextField;
} // namespace engine

namespace trovelle {

/// An on-screen keyboard. What is typed goes to a line of its own, and into the field when it closes.
class VirtualKeyBoard : public Component {
public:
    /// The field that is being typed into; may be empty.
    static Ref<engine::TextField> FocusedField();

    /// For the focused field.
    void ShowKeyBoard();
    void HideKeyBoard();
    void AddCharToInput(const std::string& character);
    void RemoveChar();
    void ToogleMayusMinusAllKeys();
    void EnableAlphabetic() { ShowLayout(AlphabeticLines); }
    void EnableNumeric() { ShowLayout(NumericLines); }
    void EnableSymbols() { ShowLayout(SymbolsLines); }

private:
    void ShowLayout(Ref<Node> shown);

    Ref<Node> BackgroundPanel;
    Ref<engine::TextField> InputFieldDisplay;
    Ref<Node> AlphabeticLines;
    Ref<Node> NumericLines;
    Ref<Node> SymbolsLines;

    Ref<engine::TextField> InputFieldSelected;
    bool upperCase = false;

    DESCRIBED(VirtualKeyBoard);
};

} // namespace trovelle
