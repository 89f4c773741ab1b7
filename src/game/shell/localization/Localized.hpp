#pragma once

#include "game/shell/localization/Localization.hpp"
#include "game/shell/localization/LocalizedString.hpp"

namespace engine {
class Text;
}

namespace trovelle {

/// Fills a Text, in the interface or in the world, from a key: when it is enabled, and again whenever the
/// language changes.
class Localized : public Component, public ILocalize {
public:
    const std::string& Key() const { return key.key; }
    void SetKey(std::string value);
    /// For the text's {0}, {1} and so on.
    template <class T>
    void AddParameter(T value) {
        key.AddParameter(std::move(value));
        OnLocalize();
    }
    /// The text stays as it is until the next refresh.
    void ClearParameters() { key.ClearParameters(); }

    void OnLocalize() override;
    void Validate(engine::Problems& problems) const override;

private:
    void OnEnable() override { Localization::AddOnLocalizeEvent(*this); }
    void OnDisable() override { Localization::RemoveOnLocalizeEvent(*this); }

    Ref<engine::Text> DrivenText() const;
    /// What the Text holds, without the effects that were put around it here.
    std::string OwnText() const;
    std::string WithEffects(std::string body) const;
    void UpdateAlignment(LanguageDirection direction) const;

    LocalizedString key;
    /// The one on this node unless given.
    Ref<engine::Text> text;
    /// When off, the Text keeps its own words and only gets the effects.
    bool textApply = true;
    /// Otherwise a text that keeps to one side goes to the side on which the language begins.
    bool maintainTextAlignment = false;
    /// Tags such as "wave" to put around the text, innermost first.
    std::vector<std::string> effects;

    DESCRIBED(Localized);
};

} // namespace trovelle
