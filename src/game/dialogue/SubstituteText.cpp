#include "game/dialogue/SubstituteText.hpp"

#include <regex>

#include "engine/flowchart/Flowchart.hpp"
#include "engine/flowchart/dialog/SpokenText.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle::SubstituteText {
namespace {

/// A value may bring markers of its own, and might bring back the one that it replaced.
constexpr int mostPasses = 5;

const engine::SpokenText::Languages languages(
    [] { return static_cast<int>(Localization::LanguageCodes().size()); }, Localization::SelectedLanguage);

std::optional<std::string> ValueOfVariable(const std::string& name, const engine::Flowchart* flowchart) {
    const auto variable = flowchart ? flowchart->FindVariable(name) : nullptr;
    if (variable && variable->GetScope() == engine::Variable::Scope::Private) {
        return variable->ToString();
    }
    static const std::regex guid("[a-f0-9]{8}(?:-[a-f0-9]{4}){3}-[a-f0-9]{12}");
    std::smatch match;
    const auto* saved =
        std::regex_search(name, match, guid) ? SaveManager::GetPersistentVariableBase(match.str()) : nullptr;
    return saved ? std::optional(saved->Value()) : std::nullopt;
}

std::optional<std::string> ValueOfKey(const std::string& key) {
    return Localization::KeyExist(key) ? std::optional(Localization::Get(key)) : std::nullopt;
}

} // namespace

std::string SubstituteVariables(const std::string& input, const engine::Flowchart* flowchart) {
    static const std::regex marker(R"(\{%([^{}%\s]+)%?\}|\{\$([^{}$\s]+)\})");
    std::string text = input;
    bool modified = false;
    for (int pass = 0; pass < mostPasses && std::regex_search(text, marker); ++pass) {
        const std::string scanned = text;
        for (std::sregex_iterator match(scanned.begin(), scanned.end(), marker), end; match != end; ++match) {
            const bool isKey = (*match)[1].matched;
            const std::string name = match->str(isKey ? 1 : 2);
            const auto value = isKey ? ValueOfKey(name) : ValueOfVariable(name, flowchart);
            modified = modified || value;
            text = engine::Replace(text, match->str(), value.value_or((isKey ? "[%" : "[$") + name + "]"));
        }
    }
    return modified ? text : input;
}

} // namespace trovelle::SubstituteText
