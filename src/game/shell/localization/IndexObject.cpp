/*
 * Builds the table of texts once, in the constructor: first from the documents under "texts", then
 * from the functions that DerivedTexts objects have registered by then. Each table passes through
 * AddTable, which has ReadRow make a row for each key. A row's texts stand in the order of the
 * languages, so a language's index serves for both.
 */
#include "game/shell/localization/IndexObject.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"

namespace trovelle {
namespace {

using engine::Json;

// A static inside the function exists from the first call, so registration works in whatever order
// the namespace-scope objects of different files are set up.
std::vector<Json (*)()>& Derivations() {
    static std::vector<Json (*)()> derivations;
    return derivations;
}

} // namespace

DerivedTexts::DerivedTexts(Json (*derive)()) {
    Derivations().push_back(derive);
}

DESCRIBE(IndexObject::LanguageDefinition) {
    type.Field("languageCode", &LanguageDefinition::languageCode).Required();
    type.Field("languageEnName", &LanguageDefinition::languageEnName).Required();
    type.Field("languageOrig", &LanguageDefinition::languageOrig).Required();
    type.Field("languageDirection", &LanguageDefinition::languageDirection);
}

std::vector<std::string> IndexObject::LanguageDefinition::Codes() const {
    return engine::Split(languageCode, ',');
}

IndexObject::IndexObject(std::vector<LanguageDefinition> definitions) : languages(std::move(definitions)) {
    for (const std::string& path : engine::Assets::ListDocuments("texts")) {
        engine::Guarded(path, [&] { AddTable(engine::Assets::Document(path), path); });
    }
    // Derived texts come last, so a key that a document already has keeps the document's row.
    for (const auto derive : Derivations()) {
        engine::Guarded("Derived texts", [&] { AddTable(derive(), "Derived texts"); });
    }
}

const IndexObject::Row* IndexObject::Find(std::string_view key) const {
    const auto found = rows.find(std::string(key));
    return found == rows.end() ? nullptr : &found->second;
}

void IndexObject::AddTable(const Json& table, std::string_view origin) {
    for (const auto& [key, written] : table.Members()) {
        try {
            // ReadRow runs before anything is inserted, so a row that throws leaves no trace in
            // rows or keys. A duplicate does not overwrite the first row, and keys lists each key
            // once.
            if (rows.emplace(key, ReadRow(written)).second) {
                keys.push_back(key);
            } else {
                Log::Fault("{}: Key {} already exist", origin, key);
            }
        } catch (const engine::JsonError& error) {
            Log::Fault("{}, {}: {}", origin, key, error.what());
        }
    }
}

IndexObject::Row IndexObject::ReadRow(const Json& written) const {
    // Full size from the start, so a short list is allowed: with three languages and two texts,
    // the third stays empty.
    Row row{.texts = std::vector<std::string>(languages.size())};
    if (written.IsObject()) {
        for (const auto& [column, value] : written.Members()) {
            ReadColumn(row, column, value.AsText());
        }
        return row;
    }
    if (written.Items().size() > languages.size()) {
        throw engine::JsonError("it has more texts than there are languages");
    }
    std::ranges::transform(written.Items(), row.texts.begin(), &Json::AsText);
    return row;
}

void IndexObject::ReadColumn(Row& row, const std::string& column, const std::string& value) const {
    // Only a language's first code names its column. With codes "pt,pt-BR", a column "pt-BR" would
    // land among the commands.
    const auto language = std::ranges::find_if(
        languages, [&column](const auto& each) { return each.Codes().front() == column; });
    if (language != languages.end()) {
        row.texts[language - languages.begin()] = value;
    } else if (!value.empty()) {
        row.commands[column] = value;
    }
}

} // namespace trovelle
