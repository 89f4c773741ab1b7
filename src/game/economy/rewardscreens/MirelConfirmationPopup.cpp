/*
 * Asks a question with two answers and runs the callback of the chosen one, if need be after a
 * payment or an advert. ShowPopup writes the texts and stores the callbacks; SetCurrency, SetAd or
 * SetAdCurrency then record in confirmationType what an answer takes, and the two button handlers
 * pick their path by it. The paths meet in Answer, while a failed payment or an unfinished advert
 * leaves the popup open. The setters have to come after ShowPopup, which would write its own
 * accept text over a price.
 */
#include "game/economy/rewardscreens/MirelConfirmationPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/TimeUtils.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/TimersManager.hpp"

namespace trovelle {

namespace {

constexpr float tickSeconds = 0.5f;

void Write(Ref<engine::Text> text, const std::string& key) {
    text->SetText(key.empty() ? "" : Localization::Get(key));
}

void Show(Ref<engine::Image> image, Ref<engine::Picture> picture) {
    image->SetActive(true);
    image->SetPicture(picture);
}

} // namespace

DESCRIBE(MirelConfirmationPopup, ModalWithClosePopup) {
    type.Field("cancelButton", &MirelConfirmationPopup::cancelButton).Required();
    type.Field("acceptText", &MirelConfirmationPopup::acceptText).Required();
    type.Field("cancelText", &MirelConfirmationPopup::cancelText).Required();
    type.Field("acceptSecondayText", &MirelConfirmationPopup::acceptSecondayText).Required();
    type.Field("cancelSecondaryText", &MirelConfirmationPopup::cancelSecondaryText).Required();
    type.Field("acceptIcon", &MirelConfirmationPopup::acceptIcon).Required();
    type.Field("cancelIcon", &MirelConfirmationPopup::cancelIcon).Required();
    type.Field("descriptionIcon", &MirelConfirmationPopup::descriptionIcon).Required();
    type.Field("adIcon", &MirelConfirmationPopup::adIcon).Required();
}

void MirelConfirmationPopup::Start() {
    cancelButton->onClick.Add(this, &MirelConfirmationPopup::OnCancelButton);
    ModalWithClosePopup::Start();
}

void MirelConfirmationPopup::ShowPopup(const std::string& titleKey, const std::string& descriptionKey,
                                       const std::string& acceptKey, const std::string& cancelKey,
                                       Callback<> accept, Callback<> cancel, bool isSet) {
    Write(title, titleKey);
    Write(message, descriptionKey);
    Write(acceptText, acceptKey);
    Write(cancelText, cancelKey);
    // Decides only whether the icon is visible. SetIconDescription gives it a picture and turns it
    // on as well, so it has to be called after this.
    descriptionIcon->SetActive(isSet);
    OnAcceptAction = std::move(accept);
    OnCancelAction = std::move(cancel);
}

void MirelConfirmationPopup::SetCurrency(int cost, Ref<CurrencyClass> currency) {
    confirmationType = ConfirmationType::Currency;
    currencyCost = cost;
    currentCurrency = currency;
    Show(acceptIcon, currency->Icon());
    acceptText->SetText(std::to_string(cost));
}

void MirelConfirmationPopup::SetAd(const std::string& placement, int uses, int maxUses) {
    confirmationType = ConfirmationType::Ad;
    placementAd = placement;
    Show(acceptIcon, adIcon);
    if (maxUses > 0) {
        acceptSecondayText->SetActive(true);
        acceptSecondayText->SetText(fmt::format("{}/{}", uses, maxUses));
        // With 2 of 3 uses spent the button still works and the text reads 2/3; at 3/3 the button
        // is disabled.
        acceptButton->SetInteractable(uses < maxUses);
    }
}

void MirelConfirmationPopup::SetAdCurrency(int cost, Ref<CurrencyClass> currency,
                                           const std::string& placement, int uses, int maxUses,
                                           engine::DateTime nextReload) {
    SetCurrency(cost, currency);
    // SetCurrency has just marked this as a plain payment, so the type must be set after that
    // call.
    confirmationType = ConfirmationType::CurrencyAd;
    placementAd = placement;
    Show(cancelIcon, adIcon);
    if (maxUses > 0 && uses >= maxUses) {
        reloadDate = nextReload;
        TimersManager::SetLoopableTimer(tickSeconds, {this, &MirelConfirmationPopup::OnTimeTick});
        // Shows the countdown right away instead of leaving it to the timer. It comes after the
        // timer is set, because it clears that timer if the reload date has already passed.
        OnTimeTick();
    }
}

void MirelConfirmationPopup::SetOnlyAcceptButton() {
    cancelButton->SetActive(false);
}

void MirelConfirmationPopup::SetIconDescription(Ref<engine::Picture> sprite) {
    Show(descriptionIcon, sprite);
}

// Swaps the cancel button's text for a countdown while the reload date lies ahead, and disables
// the button for that time. The first tick after the date reverses both and ends the timer.
void MirelConfirmationPopup::OnTimeTick() {
    const bool waiting = !TimeUtils::TimeHasPassed(reloadDate);
    cancelButton->SetInteractable(!waiting);
    cancelText->SetActive(!waiting);
    cancelSecondaryText->SetActive(waiting);
    if (waiting) {
        cancelSecondaryText->SetText(TimeUtils::Countdown(TimeUtils::TimeUntil(reloadDate)));
    } else {
        // The timer is named by the same object and method that it was set with.
        TimersManager::ClearTimer({this, &MirelConfirmationPopup::OnTimeTick});
    }
}

void MirelConfirmationPopup::OnAcceptButton() {
    switch (confirmationType) {
        case ConfirmationType::Default:
            return Answer(OnAcceptAction);
        case ConfirmationType::Ad:
            return WatchAd(OnAcceptAction);
        case ConfirmationType::Currency:
        // With both a price and an advert on offer, accepting is the payment; the advert belongs
        // to the cancel button.
        case ConfirmationType::CurrencyAd:
            return Purchase();
    }
}

void MirelConfirmationPopup::OnCancelButton() {
    if (confirmationType == ConfirmationType::CurrencyAd) {
        WatchAd(OnCancelAction);
    } else {
        Answer(OnCancelAction);
    }
}

void MirelConfirmationPopup::Purchase() {
    // The popup closes only if the purchase succeeds. Otherwise the accept button shakes and the
    // question stays open, so the player can still choose the other answer.
    if (MirelGameManager::CurrencyController()->TryBuyWith(currentCurrency->Type(), currencyCost)) {
        Answer(OnAcceptAction);
    } else {
        engine::Tween::PunchRotation(acceptButton->GetNode(), Vec3(0, 0, 5), 0.3f);
    }
}

void MirelConfirmationPopup::WatchAd(Callback<> adAction) {
    // The action is captured by value, since the parameter is gone once this method returns and
    // the advert may end later. An advert that was not completed does nothing here, and the popup
    // keeps waiting for an answer.
    const auto onFinished = [this, adAction](const PlacementReward*, bool completed) {
        if (completed) {
            Answer(adAction);
        }
    };
    MirelGameManager::TrySeeAd({this, onFinished}, placementAd);
}

void MirelConfirmationPopup::Answer(Callback<> action) {
    // The base class is named explicitly, because a plain call would reach the override above and
    // start the same choice again. The action is a copy, so running it does not depend on the
    // popup's own fields after the closing.
    ModalWithClosePopup::OnAcceptButton();
    action();
}

} // namespace trovelle
