// The part of Localization that knows the languages and which one is selected.

#include "engine/device/Preferences.hpp"
#include "game/shell/localization/LanguageDetect.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;
using LanguageDefinition = IndexObject::LanguageDefinition;

// Holds a language's code and not its number, so the player's choice survives a change in the
// order of the languages.
constexpr std::string_view preferenceKey = "Verbalis.SelectedLanguage";

// Names are compared exactly, case included. Hebrew and Indonesian have the older ISO 639 codes
// "iw" and "in", so a language is found by them only if its own codes hold these spellings.
constexpr std::pair<std::string_view, std::string_view> oldLanguageCodes[] = {
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "by"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "iw"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "in"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sh"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh-Hans"},
    {"ChineseTraditional", "zh-Hant"},
};

// Carries a choice kept under the old key, as an English name, over to the code that is stored
// now: "Spanish" becomes "es", and a name that the table lacks becomes "en". It has to run before
// the stored code is read.
void MigrateOldChoice() {
    constexpr std::string_view oldKey = "currentLanguage";
    if (Preferences::HasKey(oldKey)) {
        Preferences::SetString(preferenceKey,
                               Localization::ConvertOldLanguage(Preferences::GetString(oldKey)));
        // With the old key gone this runs once; otherwise each start would put the old choice over
        // a newer one.
        Preferences::DeleteKey(oldKey);
        Preferences::DeleteKey("SAVED_LANGUAGE");
    }
}

void StoreChoice(const std::string& code) {
    // Such a code is a placeholder from the sheet and would match no real language later, so the
    // earlier preference stays. The language is still selected for this run.
    if (engine::Contains(code, "LANGUAGE_CODE")) {
        Log::Error("LANGUAGE_CODE is missing from localization sheet (WARNING)");
        return;
    }
    Preferences::SetString(preferenceKey, code);
    Preferences::Flush();
}

} // namespace

std::string Localization::ConvertOldLanguage(std::string_view name) {
    for (const auto& [known, code] : oldLanguageCodes) {
        if (known == name) {
            return std::string(code);
        }
    }
    return "en";
}

// A stored code that no language has gives way to the detected one, and an unknown detected code
// to the fallback language. Detection runs even when the stored code is found, since the argument
// of value_or is always evaluated.
void Localization::ChooseFirstLanguage() {
    MigrateOldChoice();
    const auto stored = FindLanguage(Preferences::GetString(preferenceKey));
    SetSelectedLanguage(stored.value_or(GetLanguageIndex(LanguageDetect::GetISODetected())));
}

// Every selection ends here. An unsupported number leaves the language as it was, and selecting
// the current one again neither writes the preference nor calls the listeners.
void Localization::SetSelectedLanguage(int language) {
    if (!IsLanguageSupported(language)) {
        Log::Warning("{} is not a supported language.", language);
        return;
    }
    if (language != selectedLanguage) {
        // Set before the event is raised, because listeners fetch their texts at once and would
        // otherwise get the old language.
        selectedLanguage = language;
        StoreChoice(languages.at(language).Codes().front());
        Localize.Raise();
    }
}

// A language may have several codes, and the first language that holds the given one wins. The
// match is exact: "pt-BR" does not find a language that has only "pt".
std::optional<int> Localization::FindLanguage(std::string_view code) const {
    for (int language = 0; language < std::ssize(languages); ++language) {
        if (std::ranges::count(languages[language].Codes(), code) > 0) {
            return language;
        }
    }
    return std::nullopt;
}

int Localization::SelectedLanguage() {
    return Instance().selectedLanguage;
}

int Localization::FallbackLanguage() {
    return Instance().fallbackLanguage;
}

void Localization::SelectLanguage(int language) {
    // If the fallback language is itself unsupported, the setter logs a warning and nothing
    // changes.
    Instance().SetSelectedLanguage(IsLanguageSupported(language) ? language : FallbackLanguage());
}

// Unlike the overload for numbers, a known code of an unsupported language does not lead to the
// fallback: the current language stays.
void Localization::SelectLanguage(std::string_view code) {
    if (const auto language = Instance().FindLanguage(code)) {
        Instance().SetSelectedLanguage(*language);
    }
}

int Localization::GetLanguageIndex(std::string_view code) {
    return Instance().FindLanguage(code).value_or(FallbackLanguage());
}

// Anything but exactly "rtl" counts as left to right. A number outside the list throws.
LanguageDirection Localization::GetLanguageDirection(int language) {
    const bool rightToLeft = Instance().languages.at(language).languageDirection == "rtl";
    return rightToLeft ? LanguageDirection::RightToLeft : LanguageDirection::LeftToRight;
}

std::vector<int> Localization::SupportedLanguages() {
    std::vector<int> supported = Instance().supportedLanguages;
    // An empty list stands for all: with three languages the result is 0, 1, 2.
    if (supported.empty()) {
        supported.resize(Instance().languages.size());
        std::iota(supported.begin(), supported.end(), 0);
    }
    return supported;
}

bool Localization::IsLanguageSupported(int language) {
    return std::ranges::count(SupportedLanguages(), language) > 0;
}

// Gives a place in the offered lists, not a language's number: with 0, 2 and 5 supported and 5
// selected it is 2. It is -1 when the selected language is not offered.
int Localization::SelectedLanguageIndex() {
    const std::vector<int> supported = SupportedLanguages();
    const auto found = std::ranges::find(supported, SelectedLanguage());
    return found == supported.end() ? -1 : static_cast<int>(found - supported.begin());
}

// Goes through the supported languages in order, which keeps the lists of names and codes in step
// with each other and with SelectedLanguageIndex.
std::vector<std::string> Localization::OfSupported(std::string LanguageDefinition::* field) {
    std::vector<std::string> values;
    for (const int language : SupportedLanguages()) {
        values.push_back(Instance().languages.at(language).*field);
    }
    return values;
}

std::vector<std::string> Localization::EnglishLanguageNames() {
    return OfSupported(&LanguageDefinition::languageEnName);
}

std::vector<std::string> Localization::LocalizedLanguageNames() {
    return OfSupported(&LanguageDefinition::languageOrig);
}

std::vector<std::string> Localization::LanguageCodes() {
    return OfSupported(&LanguageDefinition::languageCode);
}

} // namespace trovelle
