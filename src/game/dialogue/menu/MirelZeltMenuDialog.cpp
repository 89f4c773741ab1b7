/*
 * Splits the price from an option's text when the option is shown, and plays a short sequence when
 * one is chosen. ShowOption expects the price as a <price> tag in the text and lays out the button
 * around it. SelectOption starts Celebrate, which holds the action back until the animation is
 * over.
 */
#include <regex>

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/dialogue/menu/ZeltMenuDialog.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"

namespace trovelle {

using engine::Button;
using engine::Tween;

namespace {

constexpr float chosenScale = 1.25f;
constexpr float unchosenAlpha = 0.3f;
constexpr float secondsToGrow = 0.25f;
constexpr double secondsShown = 0.75;
constexpr double secondsToClose = 0.3;

} // namespace

/// The neighbours' menu: it shows an option's price, and celebrates the choice before acting on it.
class MirelZeltMenuDialog : public ZeltMenuDialog {
    void ShowOption(Button& button, const std::string& text) override;
    void SelectOption(Ref<Button> button, Callback<> action) override;
    static void MakeRoomForPrice(Button& button, Node& price, bool priced);
    // Runs for 0.75 + 0.3 = 1.05 seconds before it calls the action.
    Task<> Celebrate(Ref<Button> chosen, Callback<> action);

    std::string SFX_Select;
    Ref<Node> selectParticle;
    Ref<engine::Animator> anim;

    DESCRIBED(MirelZeltMenuDialog);
};

DESCRIBE(MirelZeltMenuDialog, ZeltMenuDialog) {
    type.Field("SFX_Select", &MirelZeltMenuDialog::SFX_Select).Names(engine::AssetKind::Sound);
    type.Field("selectParticle", &MirelZeltMenuDialog::selectParticle).Required();
    type.Field("anim", &MirelZeltMenuDialog::anim).Required();
}

void MirelZeltMenuDialog::ShowOption(Button& button, const std::string& text) {
    // The lazy group stops at the first closing tag. The expression is static so that it is built
    // once and not for every option.
    static const std::regex priceTag("<price>(.*?)</price>");
    std::smatch tag;
    const bool isTagged = std::regex_search(text, tag, priceTag);
    // Only what stands before the tag is kept: "Lamp <price>30</price>" leaves "Lamp " as the
    // label and "30" as the price. Anything after the tag is dropped.
    ZeltMenuDialog::ShowOption(button, isTagged ? tag.prefix().str() : text);
    const auto amount = button.GetNode().Find("Ammount");
    if (!amount) {
        return;
    }
    // A price of exactly "0" is hidden like a missing one.
    const bool priced = isTagged && tag.str(1) != "0";
    amount->SetActive(priced);
    if (priced) {
        amount->Find("price")->GetComponent<engine::Text>()->SetText(tag.str(1));
    }
    MakeRoomForPrice(button, *amount, priced);
}

void MirelZeltMenuDialog::MakeRoomForPrice(Button& button, Node& price, bool priced) {
    const auto label = button.GetNode().Find("Label");
    if (!label) {
        return;
    }
    // The words keep to the middle of the button, or of what the price leaves of it.
    engine::Rect& words = engine::Rect::Of(*label);
    engine::Insets margin = words.Margin();
    // Worked out from the low margin each time, so a reused button doesn't add up old prices. With
    // a low margin of 10 and a price 40 wide the high margin is 50; without a price it is 10
    // again, which centres the words.
    margin.high.x = margin.low.x + (priced ? engine::Rect::Of(price).Width() : 0);
    words.SetMargin(margin);
}

void MirelZeltMenuDialog::SelectOption(Ref<Button> button, Callback<> action) {
    StartRoutine(Celebrate(button, std::move(action)));
}

Task<> MirelZeltMenuDialog::Celebrate(Ref<Button> chosen, Callback<> action) {
    for (const auto& button : Buttons()) {
        const auto group = button->GetComponent<engine::CanvasGroup>();
        // Done for all the buttons, the chosen one too, before the first wait, so that no second
        // click lands while the sequence runs.
        group->SetBlocksRaycasts(false);
        Tween::Fade(group, button == chosen ? 1 : unchosenAlpha, secondsToGrow);
    }
    PlaySound(SFX_Select);
    Node& node = chosen->GetNode();
    Tween::Scale(node, Vec3(chosenScale), secondsToGrow).Eased(engine::Ease::InOutBack);
    selectParticle->SetPosition(node.Position());
    selectParticle->SetActive(true);
    // Longer than the 0.25 seconds of the tweens, so the grown button stays in view for a while
    // before the window closes.
    co_await engine::Seconds(secondsShown);
    anim->Play("Close");
    co_await engine::Seconds(secondsToClose);
    selectParticle->SetActive(false);
    // Comes last, because the action may lead the conversation on, and the closing animation has
    // had its time by then.
    action();
}

} // namespace trovelle
