/*
 * Lists cheat methods as folding rows and runs them with typed arguments. AddRows makes a
 * MethodUIElement for each method that matches, and that makes one ParameterUIElement for each
 * parameter. On OnSave the inputs are turned into values in the order of the parameters; if all of
 * them parse, the row is reset and the method is invoked. Success and failure alike are reported
 * through CheatsManager, whose notification the sections pass on to the menu.
 */
#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "engine/ui/widgets/Toggle.hpp"
#include "game/devtools/cheats/CheatMethodInvoker.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/qamenu/BrowserSection.hpp"

namespace trovelle {

/// The input for one parameter of a cheat method.
class ParameterUIElement : public Component {
public:
    void Initialize(const CheatMethodInfo::ParameterInfo& parameter);
    void ResetValues();
    std::string GetStringValue() const;
    /// None when the text is not of the parameter's type.
    std::optional<CheatValue> GetObjectValue() const { return ParseCheatValue(fullType, GetStringValue()); }

private:
    Ref<engine::Text> title;
    Ref<engine::TextField> noBoolParameter;
    Ref<engine::Toggle> boolParameter;

    // The type that the text is parsed as. The choice of input goes by the parameter's other type
    // name, in Initialize.
    std::string fullType;
    bool isBool = false;

    DESCRIBED(ParameterUIElement);
};

DESCRIBE(ParameterUIElement, Component) {
    type.Field("title", &ParameterUIElement::title).Required();
    type.Field("noBoolParameter", &ParameterUIElement::noBoolParameter).Required();
    type.Field("boolParameter", &ParameterUIElement::boolParameter).Required();
}

void ParameterUIElement::Initialize(const CheatMethodInfo::ParameterInfo& parameter) {
    using engine::FieldKind;
    // Which input and hint each type gets: an "Int32" gets an integer field with the hint "int".
    // Boolean is not here, because it uses the toggle.
    static const std::map<std::string, std::pair<FieldKind, const char*>> inputs = {
        {"Int32", {FieldKind::Integer, "int"}},
        {"Single", {FieldKind::Decimal, "float"}},
        {"Double", {FieldKind::Decimal, "double"}},
        {"String", {FieldKind::Line, "string"}},
        {"DateTime", {FieldKind::Line, "yyyy-MM-dd HH:mm"}}};

    GetNode().SetName(parameter.name);
    title->SetText(parameter.name);
    fullType = parameter.internalType;
    isBool = parameter.type == "Boolean";
    boolParameter->SetActive(isBool);
    noBoolParameter->SetActive(!isBool);
    if (!isBool) {
        // A type that is neither Boolean nor in the table makes at() throw, so a cheat with a new
        // parameter type needs an entry above.
        const auto [kind, placeholder] = inputs.at(parameter.type);
        noBoolParameter->SetKind(kind);
        noBoolParameter->Placeholder()->SetText(placeholder);
    }
}

void ParameterUIElement::ResetValues() {
    // Both inputs are reset, whichever of them is shown. Number fields go back to "0", while
    // string and date fields, which are of the Line kind, become empty.
    boolParameter->SetIsOn(false);
    noBoolParameter->SetText(noBoolParameter->Kind() == engine::FieldKind::Line ? "" : "0");
}

std::string ParameterUIElement::GetStringValue() const {
    // A toggle's state is turned into text as well, so that GetObjectValue can parse every type in
    // the same way.
    return isBool ? engine::ToText(boolParameter->IsOn()) : noBoolParameter->GetText();
}

/// The row of one cheat method, which folds out to its parameters and the button that runs it.
class MethodUIElement : public FoldingRow {
public:
    void Initialize(CheatMethodInfo method);
    void OnSave();
    void OnCancel();

private:
    // Runs on folding out as well as on folding in, so a row opens with fresh inputs and forgets
    // what was typed when it closes.
    void OnFolded(bool /*open*/) override { OnCancel(); }

    Ref<engine::Text> title;
    Ref<engine::Text> description;
    Ref<ParameterUIElement> parameterTemplate;
    /// Its last child is the button.
    Ref<Node> MethodsContainer;

    CheatMethodInfo cheat;
    // In the order of the method's parameters, which is also the order in which OnSave gathers the
    // arguments.
    std::vector<Ref<ParameterUIElement>> Parameters;

    DESCRIBED(MethodUIElement);
};

DESCRIBE(MethodUIElement, FoldingRow) {
    type.Field("title", &MethodUIElement::title).Required();
    type.Field("description", &MethodUIElement::description).Required();
    type.Field("parameterTemplate", &MethodUIElement::parameterTemplate).Required();
    type.Field("MethodsContainer", &MethodUIElement::MethodsContainer).Required();
    type.Method("OnSave", &MethodUIElement::OnSave);
}

void MethodUIElement::Initialize(CheatMethodInfo method) {
    cheat = std::move(method);
    title->SetOutsideText(cheat.methodName);
    description->SetOutsideText(cheat.methodDescription);
    for (const auto& parameter : cheat.parameters) {
        const auto row = engine::Instantiate(parameterTemplate, MethodsContainer);
        // The new row is added last, behind the button, and is moved to just before it. With the
        // button alone in the container, the count is now 2 and the row goes to index 0; the next
        // one makes it 3 and goes to index 1, so the parameters keep their order.
        row->GetNode().SetSiblingIndex(MethodsContainer->ChildCount() - 2);
        row->Initialize(parameter);
        Parameters.push_back(row);
    }
}

void MethodUIElement::OnSave() {
    std::vector<CheatValue> arguments;
    for (const auto& parameter : Parameters) {
        const auto value = parameter->GetObjectValue();
        if (!value) {
            // The first value that does not parse ends the attempt before anything has run. The
            // inputs are not reset, so the text can be corrected.
            return CheatsManager::TriggerResultNotification(
                fmt::format("\"{}\" does not suit {}", parameter->GetStringValue(), parameter->Name()));
        }
        arguments.push_back(*value);
    }
    // The inputs can be reset already, because the arguments have been copied out of them.
    OnCancel();
    // Said first, so that whatever the cheat reports takes its place.
    CheatsManager::TriggerResultNotification("Ran " + cheat.methodName);
    CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo(cheat, arguments));
}

void MethodUIElement::OnCancel() {
    for (const auto& parameter : Parameters) {
        parameter->ResetValues();
    }
}

/// The QA menu's list of cheat classes and their methods. The filter looks at the methods' names, in any
/// case.
class GodModeMethodsCheatsUISection : public BrowserSection {
    std::vector<std::string> Groups() const override;
    void AddRows(const std::string& group, const std::string& filter) override;

    Ref<MethodUIElement> rowTemplate;

    DESCRIBED(GodModeMethodsCheatsUISection);
};

DESCRIBE(GodModeMethodsCheatsUISection, BrowserSection) {
    type.Field("rowTemplate", &GodModeMethodsCheatsUISection::rowTemplate).Required();
}

std::vector<std::string> GodModeMethodsCheatsUISection::Groups() const {
    std::vector<std::string> names;
    for (const CheatClass& each : CheatSystemUtility::GetAllCheatClasses()) {
        names.push_back(each.name);
    }
    return names;
}

void GodModeMethodsCheatsUISection::AddRows(const std::string& group, const std::string& filter) {
    for (const CheatMethodInfo& method : CheatMethodInvoker::GetAllCheatMethods()) {
        // An empty group lets the methods of all classes through. Both sides are put in lower
        // case, so "GOLD" finds a method called "AddGold".
        if ((group.empty() || method.className == group) &&
            engine::Contains(engine::ToLower(method.methodName), engine::ToLower(filter))) {
            engine::Instantiate(rowTemplate, Rows())->Initialize(method);
        }
    }
}

} // namespace trovelle
