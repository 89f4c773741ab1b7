/*
 * Finds texts by key, falls back to another language where one is missing, and fills in variables.
 * The static functions work on one settings asset through Instance, which builds the index on
 * first use. Languages are passed around as indexes into the list of languages and into each row's
 * texts. Listeners get OnLocalize when they register and again whenever InvokeOnLocalize raises
 * the event.
 */
#include "game/shell/localization/Localization.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "game/shell/localization/TextReferences.hpp"

namespace trovelle {
namespace {

const engine::NameCheck textCheck(engine::AssetKind::Text,
                                  [](const std::string& key) { return Localization::KeyExist(key); });

// Shows a missing text as its key in brackets, such as "[Screens_Fatal_Held]", so that it stands
// out on the screen.
std::string KeyNotFound(std::string_view key) {
    return fmt::format("[{}]", key);
}

} // namespace

DESCRIBE(Localization, DataAsset) {
    type.Field("languages", &Localization::languages).Required();
    type.Field("supportedLanguages", &Localization::supportedLanguages);
    type.Field("selectedLanguage", &Localization::selectedLanguage);
    type.Field("fallbackLanguage", &Localization::fallbackLanguage);
}

Localization& Localization::Instance() {
    Localization& settings = *engine::Assets::Require<Localization>("Localization");
    // The index counts as present only once it is fully built. A derived text's function that
    // asked for a text would come back here and start building again, which is why it may read
    // none.
    if (!settings.index) {
        settings.index.emplace(settings.languages);
        settings.ChooseFirstLanguage();
    }
    return settings;
}

std::string Localization::Get(std::string_view key, const Variables& variables) {
    return Instance().Lookup(key, SelectedLanguage(), variables);
}

std::string Localization::GetOnlyFallback(std::string_view key, const Variables& variables) {
    return Instance().Lookup(key, FallbackLanguage(), variables);
}

// An unknown key, or one that is empty in the fallback language too, gives the bracketed key. With
// texts "Hi" and "", language 1 and fallback 0, the result is "Hi" and a warning is logged.
std::string Localization::Lookup(std::string_view key, int language, const Variables& variables) const {
    const IndexObject::Row* row = index->Find(key);
    if (!row) {
        return KeyNotFound(key);
    }
    std::string text = row->texts.at(language);
    if (text.empty()) {
        text = row->texts.at(fallbackLanguage);
        Log::Warning("Could not find key {} for current language {}. Falling back to {} with {}", key,
                     language, fallbackLanguage, text);
    }
    return text.empty() ? KeyNotFound(key) : SubstituteVariables(text, variables);
}

std::string Localization::SubstituteVariables(std::string_view input, const Variables& variables,
                                              bool fallbackOnly) {
    const int language = fallbackOnly ? FallbackLanguage() : SelectedLanguage();
    return TextReferences(*Instance().index, language, variables).Substitute(input);
}

bool Localization::KeyExist(std::string_view key) {
    return Instance().index->Find(key) != nullptr;
}

const std::vector<std::string>& Localization::GetKeys() {
    return Instance().index->Keys();
}

std::optional<std::string> Localization::GetCommand(std::string_view key, std::string_view command) {
    const IndexObject::Row* row = Instance().index->Find(key);
    // An unknown key and a row without the command both give nullopt. So does a command left empty
    // in the content, as ReadColumn does not store it.
    if (!row || !row->commands.contains(command)) {
        return std::nullopt;
    }
    return row->commands.find(command)->second;
}

std::map<std::string, std::string> Localization::GetLanguagesContains(std::string_view part) {
    std::map<std::string, std::string> texts;
    for (const std::string& key : GetKeys()) {
        // The part is sought in the key, not in the text: "Fatal" finds "Screens_Fatal_Held". The
        // texts are raw, without fallback or variables, and may be empty.
        if (engine::Contains(key, part)) {
            texts[key] = Instance().index->Find(key)->texts.at(SelectedLanguage());
        }
    }
    return texts;
}

std::string Localization::GetAllText() {
    std::string all;
    for (const std::string& key : GetKeys()) {
        // Joined without separators, and taken straight from the rows, so no fallback text or
        // variable appears in it.
        all += Instance().index->Find(key)->texts.at(SelectedLanguage());
    }
    return all;
}

void Localization::AddOnLocalizeEvent(ILocalize& listener) {
    // Removing first means that a listener added twice is still called once for each change.
    RemoveOnLocalizeEvent(listener);
    // The listener must also be an engine::Object, or the cast throws. The lambda keeps a
    // reference, so the listener must not be destroyed while it can still be called.
    Instance().Localize.Add(&dynamic_cast<engine::Object&>(listener), [&listener] { listener.OnLocalize(); });
    // Called at once, so a new listener shows the current language without waiting for a change.
    listener.OnLocalize();
}

void Localization::RemoveOnLocalizeEvent(ILocalize& listener) {
    Instance().Localize.RemoveAll(dynamic_cast<engine::Object&>(listener));
}

void Localization::InvokeOnLocalize() {
    Instance().Localize.Raise();
}

void Localization::Validate(engine::Problems& problems) const {
    for (const std::string& key : GetKeys()) {
        const std::vector<std::string>& texts = Instance().index->Find(key)->texts;
        // Each row has as many texts as there are languages, so the same index fits both. The
        // fallback's arguments are the measure: a translation that takes two where the fallback
        // takes one is reported.
        for (size_t language = 0; language < texts.size(); ++language) {
            const std::string& name = languages[language].languageEnName;
            if (texts[language].empty()) {
                problems.Add("the text \"{}\" is missing in {}", key, name);
            } else if (TextReferences::ArgumentsIn(texts[language]) !=
                       TextReferences::ArgumentsIn(texts.at(fallbackLanguage))) {
                problems.Add("the text \"{}\" takes other arguments in {}", key, name);
            }
        }
    }
}

} // namespace trovelle
