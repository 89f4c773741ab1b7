#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>

namespace trovelle {

class IndexObject;

/// Fills in the references of one text: see Localization::SubstituteVariables.
class TextReferences {
public:
    TextReferences(const IndexObject& index, int language, std::span<const std::string> variables)
        : index(index), language(language), variables(variables) {}

    std::string Substitute(std::string_view input);

    /// The numbered places of a text, such as "$1" and "0", on which its translations must agree.
    static std::set<std::string> ArgumentsIn(std::string_view text);

private:
    std::string SubstituteOnce(std::string_view text);
    /// Takes what stands between the braces.
    std::optional<std::string> Resolve(std::string_view reference) const;

    const IndexObject& index;
    int language;
    std::span<const std::string> variables;
    bool resolvedAny = false;
};

} // namespace trovelle
