/*
 * Replaces markers in a text with localized texts or variable values, and checks the markers of
 * spoken lines for validation. SubstituteVariables works in passes, because an inserted value may
 * contain markers too, and asks ValueOfKey or ValueOfVariable depending on which half of the
 * pattern matched. CheckMarkers uses the same patterns, so both agree on what counts as a marker.
 */
#include "game/dialogue/SubstituteText.hpp"

#include <regex>

#include "engine/assets/Validation.hpp"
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

const std::regex& Marker() {
    // Group 1 is a key and group 2 a variable; a match fills just one of them. The closing percent
    // sign may be left out: {%Hello} and {%Hello%} both give Hello.
    static const std::regex marker(R"(\{%([^{}%\s]+)%?\}|\{\$([^{}$\s]+)\})");
    return marker;
}

const std::regex& Guid() {
    static const std::regex guid("[a-f0-9]{8}(?:-[a-f0-9]{4}){3}-[a-f0-9]{12}");
    return guid;
}

// A public variable is not shown but falls through to the save. There the name must contain a GUID
// in lower case, and just the GUID itself is looked up. The flowchart may be null.
std::optional<std::string> ValueOfVariable(const std::string& name, const engine::Flowchart* flowchart) {
    const auto variable = flowchart ? flowchart->FindVariable(name) : nullptr;
    if (variable && variable->GetScope() == engine::Variable::Scope::Private) {
        return variable->ToString();
    }
    std::smatch match;
    const auto* saved = std::regex_search(name, match, Guid())
                            ? SaveManager::GetPersistentVariableBase(match.str())
                            : nullptr;
    return saved ? std::optional(saved->Value()) : std::nullopt;
}

std::optional<std::string> ValueOfKey(const std::string& key) {
    return Localization::KeyExist(key) ? std::optional(Localization::Get(key)) : std::nullopt;
}

} // namespace

std::string SubstituteVariables(const std::string& input, const engine::Flowchart* flowchart) {
    const std::regex& marker = Marker();
    std::string text = input;
    bool modified = false;
    // Each pass opens one level: if the text of A is "{%B}", the second pass fills in B. The limit
    // ends the loop for a text that contains its own marker.
    for (int pass = 0; pass < mostPasses && std::regex_search(text, marker); ++pass) {
        // The iterator points into the string it searches, so it needs a copy that stays unchanged
        // while text is rewritten.
        const std::string scanned = text;
        for (std::sregex_iterator match(scanned.begin(), scanned.end(), marker), end; match != end; ++match) {
            const bool isKey = (*match)[1].matched;
            const std::string name = match->str(isKey ? 1 : 2);
            const auto value = isKey ? ValueOfKey(name) : ValueOfVariable(name, flowchart);
            // An empty value still counts as resolved, since the optional is tested and not the
            // string.
            modified = modified || value;
            // The square brackets keep an unresolved name from matching again in the next pass.
            text = engine::Replace(text, match->str(), value.value_or((isKey ? "[%" : "[$") + name + "]"));
        }
    }
    // Once one marker is resolved, unresolved ones show in brackets; if none is, the caller gets
    // the markers back as written.
    return modified ? text : input;
}

void CheckMarkers(const engine::SpokenText& spoken, const engine::Flowchart& flowchart,
                  engine::Problems& problems) {
    for (const std::string& text : spoken.translations) {
        bool showsKey = false;
        bool showsVariable = false;
        for (std::sregex_iterator match(text.begin(), text.end(), Marker()), end; match != end; ++match) {
            showsKey = showsKey || (*match)[1].matched;
            if (!(*match)[2].matched) {
                continue;
            }
            showsVariable = true;
            const std::string name = match->str(2);
            const auto variable = flowchart.FindVariable(name);
            if (variable && variable->GetScope() != engine::Variable::Scope::Private) {
                // Doubled braces print as single ones, so for a variable gold the message starts
                // with {$gold}.
                problems.Add("{{${}}} is public, and only a variable declared with var can be shown", name);
            } else if (!variable && !std::regex_search(name, Guid())) {
                problems.Add("there is no variable \"{}\" to show", name);
            }
        }
        if (showsKey && showsVariable) {
            problems.Add("a line shows {{$name}} or {{%Key}}, not both");
        }
    }
}

} // namespace trovelle::SubstituteText
