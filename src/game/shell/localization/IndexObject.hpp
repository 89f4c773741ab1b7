#pragma once

#include <map>
#include <unordered_map>

#include "engine/base/Json.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Texts that follow from other content, such as the names of furniture. Declare one at namespace scope.
struct DerivedTexts {
    /// The function gives an object like a file of content/texts/. It may read content, but no text.
    explicit DerivedTexts(engine::Json (*derive)());
};

/// Every text of the game by its key: those of content/texts/, and the derived ones.
class IndexObject {
public:
    struct LanguageDefinition {
        /// One code, or several with commas between them; the first is the language's own.
        std::string languageCode;
        std::string languageEnName;
        /// Its name in itself.
        std::string languageOrig;
        std::string languageDirection = "ltr";

        std::vector<std::string> Codes() const;

        DESCRIBED(LanguageDefinition);
    };

    struct Row {
        /// One for each language; empty where there is no translation.
        std::vector<std::string> texts;
        /// The extra columns that dialogue reads, such as "POSE".
        std::map<std::string, std::string, std::less<>> commands;
    };

    /// Every mistake is logged as a fault.
    explicit IndexObject(std::vector<LanguageDefinition> languages);

    /// In the order of reading.
    const std::vector<std::string>& Keys() const { return keys; }
    /// Null for an unknown key.
    const Row* Find(std::string_view key) const;

private:
    void AddTable(const engine::Json& table, std::string_view origin);
    Row ReadRow(const engine::Json& written) const;
    void ReadColumn(Row& row, const std::string& column, const std::string& value) const;

    std::vector<LanguageDefinition> languages;
    std::vector<std::string> keys;
    std::unordered_map<std::string, Row> rows;
};

} // namespace trovelle
