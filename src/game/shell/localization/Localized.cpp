/*
 * Puts the text of a key into a Text, wraps it in effect tags and turns its alignment to suit the
 * language. Enabling the component, a change of language, a new key and a new parameter all lead
 * to OnLocalize, which does the whole refresh. As a refresh may start from what the Text already
 * holds, tags from an earlier one are taken off before new ones go on.
 */
#include "game/shell/localization/Localized.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/text/TextEffects.hpp"

namespace trovelle {
namespace {

constexpr float leftEdge = 0;
constexpr float rightEdge = 1;

} // namespace

DESCRIBE(Localized, Component) {
    type.Field("key", &Localized::key);
    type.Field("text", &Localized::text);
    type.Field("textApply", &Localized::textApply);
    type.Field("maintainTextAlignment", &Localized::maintainTextAlignment);
    type.Field("effects", &Localized::effects);
    type.Method("SetKey", &Localized::SetKey);
}

void Localized::SetKey(std::string value) {
    key.key = std::move(value);
    OnLocalize();
}

Ref<engine::Text> Localized::DrivenText() const {
    return text ? text : GetComponent<engine::Text>();
}

void Localized::OnLocalize() {
    if (!DrivenText()) {
        Log::Warning("Missing Text Component on {}", DebugName());
        return;
    }
    // Without a key the Text keeps its own words, just as when textApply is off.
    DrivenText()->SetText(WithEffects(textApply && !Key().empty() ? key.Text() : OwnText()));
    if (!maintainTextAlignment) {
        UpdateAlignment(Localization::SelectedLanguageDirection());
    }
}

std::string Localized::OwnText() const {
    std::string shown = DrivenText()->GetText();
    // The last effect is outermost, so it comes off first. With "wave" and "red", "Hi" is shown as
    // <red><wave>Hi</wave></red>; left on, the tags would double at each refresh.
    for (auto effect = effects.rbegin(); effect != effects.rend(); ++effect) {
        const std::string opening = fmt::format("<{}>", *effect);
        const std::string closing = fmt::format("</{}>", *effect);
        if (shown.starts_with(opening) && shown.ends_with(closing)) {
            shown = shown.substr(opening.size(), shown.size() - opening.size() - closing.size());
        }
    }
    return shown;
}

std::string Localized::WithEffects(std::string body) const {
    for (const std::string& effect : effects) {
        body = fmt::format("<{0}>{1}</{0}>", effect, body);
    }
    return body;
}

void Localized::UpdateAlignment(LanguageDirection direction) const {
    const Vec2 align = DrivenText()->Align();
    // Both edges count, since an earlier refresh may have moved the text to the other one. A
    // centred text, at 0.5, stays where it is.
    if (align.x == leftEdge || align.x == rightEdge) {
        DrivenText()->SetAlign({direction == LanguageDirection::RightToLeft ? rightEdge : leftEdge, align.y});
    }
}

void Localized::Validate(engine::Problems& problems) const {
    if (!DrivenText()) {
        problems.Add("there is no Text to fill");
    } else if (DrivenText()->Align().x == rightEdge && !maintainTextAlignment) {
        problems.Add("a text that is to stay on the right needs \"maintainTextAlignment\": true");
    }
    for (const std::string& effect : effects) {
        if (engine::TextEffects::BitOf(effect) == 0) {
            problems.Add("there is no effect \"{}\"", effect);
        }
    }
}

} // namespace trovelle
