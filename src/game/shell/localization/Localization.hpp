#pragma once

#include "engine/base/Text.hpp"
#include "game/shell/localization/IndexObject.hpp"

namespace trovelle {

enum class LanguageDirection { LeftToRight, RightToLeft };

/// Something that shows a text, and so must hear of a change of language.
class ILocalize {
public:
    virtual void OnLocalize() = 0;

protected:
    ~ILocalize() = default;
};

/// Gives every text that the player reads, by its key, in the language that the player chose.
/// A language's number is its place in content/Localization.jsonc.
class Localization : public DataAsset {
public:
    using Variables = std::vector<std::string>;

    /// The variables fill {$1}, {$2} and so on. A text that is missing in every language gives "[key]".
    static std::string Get(std::string_view key, const Variables& variables = {});
    template <class... Args>
    static std::string Get(std::string_view key, const Args&... variables)
        requires(sizeof...(Args) > 0 && !(std::is_same_v<Args, Variables> || ...))
    {
        return Get(key, Variables{engine::FormatValue(variables)...});
    }
    /// In the fallback language, whatever is selected.
    static std::string GetOnlyFallback(std::string_view key, const Variables& variables = {});
    /// The arguments fill {0}, {1:D2} and so on.
    template <class... Args>
    static std::string GetFormat(std::string_view key, const Args&... arguments) {
        return sizeof...(Args) == 0 ? Get(key) : engine::Format(Get(key), arguments...);
    }

    /// Fills in {%Key}, {$Collection:Name}, {$guid}, {$GlobalValue} and {$1}. A text in which none of them
    /// can be resolved comes back untouched, since dialogue has variables of its own.
    static std::string SubstituteVariables(std::string_view input, const Variables& variables = {},
                                           bool fallbackOnly = false);

    static bool KeyExist(std::string_view key);
    static const std::vector<std::string>& GetKeys();
    /// A value of one of the key's extra columns, such as "POSE".
    static std::optional<std::string> GetCommand(std::string_view key, std::string_view command);
    /// The texts, as written, whose keys hold the given part.
    static std::map<std::string, std::string> GetLanguagesContains(std::string_view part);
    static std::string GetAllText();

    static int SelectedLanguage();
    static int FallbackLanguage();
    /// One that is not supported selects the fallback language.
    static void SelectLanguage(int language);
    /// An unknown code does nothing.
    static void SelectLanguage(std::string_view code);
    /// The fallback language for an unknown code.
    static int GetLanguageIndex(std::string_view code);
    static LanguageDirection GetLanguageDirection(int language);
    static LanguageDirection SelectedLanguageDirection() { return GetLanguageDirection(SelectedLanguage()); }
    static std::string EnglishLanguageName() { return Get("LANGUAGE_EN"); }
    static std::string LocalizedLanguageName() { return Get("MENU_LANGUAGE_THIS"); }

    /// The languages that are offered to the player. The lists below are in the same order.
    static std::vector<int> SupportedLanguages();
    static bool IsLanguageSupported(int language);
    static int SelectedLanguageIndex();
    static std::vector<std::string> EnglishLanguageNames();
    static std::vector<std::string> LocalizedLanguageNames();
    static std::vector<std::string> LanguageCodes();

    /// The listener is called at once, and after each change until it is removed or destroyed.
    static void AddOnLocalizeEvent(ILocalize& listener);
    static void RemoveOnLocalizeEvent(ILocalize& listener);
    static void InvokeOnLocalize();

    /// The code of a language's English name, such as "Spanish"; "en" for an unknown one.
    static std::string ConvertOldLanguage(std::string_view name);

    void Validate(engine::Problems& problems) const override;

private:
    /// Reads the texts and chooses the language on first use.
    static Localization& Instance();
    static std::vector<std::string> OfSupported(std::string IndexObject::LanguageDefinition::* field);

    void ChooseFirstLanguage();
    void SetSelectedLanguage(int language);
    std::optional<int> FindLanguage(std::string_view code) const;
    std::string Lookup(std::string_view key, int language, const Variables& variables) const;

    std::vector<IndexObject::LanguageDefinition> languages;
    /// Empty for all.
    std::vector<int> supportedLanguages;
    int selectedLanguage = 0;
    int fallbackLanguage = 0;

    std::optional<IndexObject> index;
    Event<> Localize;

    DESCRIBED(Localization);
};

} // namespace trovelle
