/*
 * Keeps one text in several languages, picks the one to show, reports missing translations, and
 * reads and writes the text as a list of strings. The number of languages and the chosen one come
 * from two functions shared by the whole program, which constructing a Languages object replaces;
 * until then there is one language, with index 0.
 */
#include "engine/flowchart/dialog/SpokenText.hpp"

#include <regex>

#include "engine/assets/Validation.hpp"

namespace engine {
namespace {

int (*languageCount)() = [] { return 1; };
int (*selectedLanguage)() = [] { return 0; };

bool HasWords(const std::string& text) {
    // Markers are cut out before the search, so "{0} <b>" leaves a single space and has no words.
    static const std::regex markers(R"(\{[^}]*\}|<[^>]*>)");
    return std::ranges::any_of(std::regex_replace(text, markers, ""),
                               [](unsigned char letter) { return std::isalpha(letter); });
}

bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char letter) { return std::isspace(letter); });
}

} // namespace

SpokenText::Languages::Languages(int (*count)(), int (*selected)()) {
    languageCount = count;
    selectedLanguage = selected;
}

std::string SpokenText::Current() const {
    if (translations.empty()) {
        return "";
    }
    const int language = selectedLanguage();
    // An index past the end falls back to the first entry: with 2 translations, language 2 gives
    // entry 0.
    return translations[language < std::ssize(translations) ? language : 0];
}

void SpokenText::Validate(Problems& problems) const {
    // Letters in a single translation are enough to demand all of them.
    if (!std::ranges::any_of(translations, HasWords)) {
        return;
    }
    if (std::ssize(translations) != languageCount()) {
        problems.Add("the text must be in {} languages, with | between them", languageCount());
        return;
    }
    // "Hello |" is as good as untranslated: the player would read an empty line.
    for (size_t language = 0; language < translations.size(); ++language) {
        if (IsBlank(translations[language])) {
            problems.Add("the text is missing in language {} of {}", language + 1, languageCount());
        }
    }
}

void Codec<SpokenText>::Read(SpokenText& text, const Json& json, ReadContext& context) {
    // A plain string is wrapped into a list of one.
    Codec<std::vector<std::string>>::Read(text.translations, json.IsText() ? Json::Array({json}) : json,
                                          context);
}

Json Codec<SpokenText>::Write(const SpokenText& text) {
    return Codec<std::vector<std::string>>::Write(text.translations);
}

} // namespace engine
