/*
 * Shows a text that is chosen by the device's language and not by the player's selection. On Awake
 * the component picks a translation from its own data, puts in the game's name, applies its
 * replacements in order and hands the result to a Text. It does not listen for a change of
 * language, so the text is set just that once.
 */
#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {
namespace {

constexpr std::string_view gameNameMark = "{GameName}";
constexpr std::string_view gameNameAsset = "BasicPackage/GameNameData";

struct LocalizationData {
    /// A language's English name.
    std::string lang;
    std::string textValue;

    DESCRIBED(LocalizationData);
};

// Replacements run one after another, so a later one also sees what an earlier one put in: with A
// to B and then B to C, an A ends as C.
struct ReplaceString {
    std::string before;
    std::string after;

    DESCRIBED(ReplaceString);
};

/// Fills a Text once, from translations of its own and by the device's language. It needs no text tables.
class LocalizationString : public Component {
    void Awake() override;
    std::string TextForDevice() const;

    /// The first is for every language that has no text here.
    std::vector<LocalizationData> mydata;
    std::vector<ReplaceString> replaceStrings;
    /// The one on this node unless given.
    Ref<engine::Text> myText;

    DESCRIBED(LocalizationString);
};

DESCRIBE(LocalizationData) {
    type.Field("lang", &LocalizationData::lang);
    type.Field("textValue", &LocalizationData::textValue);
}

DESCRIBE(ReplaceString) {
    type.Field("before", &ReplaceString::before).Required();
    type.Field("after", &ReplaceString::after);
}

DESCRIBE(LocalizationString, Component) {
    type.Field("mydata", &LocalizationString::mydata).Required();
    type.Field("replaceStrings", &LocalizationString::replaceStrings);
    type.Field("myText", &LocalizationString::myText);
}

// The asset is looked for only when the text holds the mark. If it does not exist, the mark stays
// in the text as written.
std::string WithGameName(const std::string& text) {
    if (!engine::Contains(text, gameNameMark)) {
        return text;
    }
    if (!engine::Assets::Exists(gameNameAsset)) {
        Log::Warning(
            "GameNameData not found in Resources/BasicPackage. Please create one using the "
            "Zeltmark/BasicPackage/Create Game Name Data menu");
        return text;
    }
    return engine::Replace(text, gameNameMark, engine::Assets::Document(gameNameAsset)["gameName"].AsText());
}

void LocalizationString::Awake() {
    // The name goes in first, so the replacements can change it too.
    std::string text = WithGameName(TextForDevice());
    for (const auto& [before, after] : replaceStrings) {
        text = engine::Replace(text, before, after);
    }
    (myText ? myText : GetComponent<engine::Text>())->SetText(text);
}

// Takes the first entry whose language matches. If there is none, or its text is empty, the first
// entry serves, so mydata must hold at least one: at(0) throws on an empty list. A name that
// ConvertOldLanguage does not know counts as English.
std::string LocalizationString::TextForDevice() const {
    const auto own = std::ranges::find_if(mydata, [](const LocalizationData& data) {
        return Localization::ConvertOldLanguage(data.lang) == engine::Device::Facts().language;
    });
    return own != mydata.end() && !own->textValue.empty() ? own->textValue : mydata.at(0).textValue;
}

} // namespace
} // namespace trovelle
