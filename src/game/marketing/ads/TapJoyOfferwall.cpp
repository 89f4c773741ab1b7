/*
 * Connects to the offerwall provider, opens its page and passes on what was earned. ShowOfferwall
 * merely requests the content; the page opens in OnRequestSuccess, and OnContentDismiss gives the
 * back key its former state. The balance is asked for on connecting, on return to the game and, if
 * so configured, when the page closes.
 */
#include "game/marketing/ads/TapJoyOfferwall.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/servicekeys/KeysFile.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "services/ads/OfferwallProvider.hpp"

namespace trovelle {
namespace {

const std::string offerwallPlacement = "offerwall_unit";

} // namespace

DESCRIBE(TapJoyOfferwall, Component) {
    type.Field("provider", &TapJoyOfferwall::provider).Required();
    type.Field("videoCompleted", &TapJoyOfferwall::videoCompleted);
    type.Field("tapJoyKey", &TapJoyOfferwall::tapJoyKey);
}

void TapJoyOfferwall::Start() {
    if (CCPA::isMinor()) {
        return;
    }
    provider->onConnectSuccess.Add(this, &TapJoyOfferwall::AskForBalance);
    provider->onConnectFailure.Add(
        this, [](const std::string& error) { Log::Info("The offerwall could not connect: {}", error); });
    provider->onRequestSuccess.Add(this, &TapJoyOfferwall::OnRequestSuccess);
    provider->onRequestFailure.Add(this, &TapJoyOfferwall::OnRequestFailure);
    provider->onContentDismiss.Add(this, &TapJoyOfferwall::OnContentDismiss);
    provider->onBalance.Add(
        this, [](int balance) { engine::Preferences::SetInt("currentEarnedCurrencyBalance", balance); });
    provider->onEarnedCurrency.Add(this, [this](int amount) {
        Log::Info("Earned {} on the offerwall", amount);
        onOfferwallCreditAvaible.Raise(amount);
    });
    // The handlers are added first, so that the outcome of Connect reaches them.
    if (!provider->IsConnected()) {
        provider->Connect(tapJoyKey.empty() ? AdjustKeys::KeysFile::Offerwall_AD_Android.Value() : tapJoyKey);
    }
}

// An offer can lead out of the game, so the balance may have changed by the time the player
// returns.
void TapJoyOfferwall::OnApplicationFocus(bool focused) {
    if (focused) {
        AskForBalance();
    }
}

// Tests for a minor again, because focus events arrive even when Start has returned early.
void TapJoyOfferwall::AskForBalance() {
    if (!CCPA::isMinor()) {
        provider->GetCurrencyBalance();
    }
}

void TapJoyOfferwall::ShowOfferwall() {
    if (CCPA::isMinor()) {
        Log::Info("The offerwall is not shown to minors");
    } else if (!provider->IsConnected()) {
        Log::Info("The offerwall cannot be shown yet: it is not connected");
    } else {
        provider->RequestContent(offerwallPlacement);
    }
}

void TapJoyOfferwall::OnRequestSuccess(const std::string& placement) {
    if (CCPA::isMinor() || placement != offerwallPlacement) {
        return;
    }
    onOfferwallLoadedS.Raise();
    // A second success while the page is open must not run this block: it would store the disabled
    // state as backWasAllowed, and the back key would stay off after closing.
    if (!std::exchange(showing, true)) {
        // The back key belongs to the page meanwhile.
        backWasAllowed = std::exchange(*PopupNavigationController::AllowBackButton, false);
        provider->ShowContent();
    }
}

void TapJoyOfferwall::OnRequestFailure(const std::string& placement) {
    Log::Info("The offerwall has no content for {}", placement);
    // A failure ends the wait too, so whoever shows a loading screen is released. Other placements
    // are just logged.
    if (placement == offerwallPlacement) {
        onOfferwallLoadedS.Raise();
    }
}

void TapJoyOfferwall::OnContentDismiss() {
    showing = false;
    *PopupNavigationController::AllowBackButton = backWasAllowed;
    if (videoCompleted) {
        AskForBalance();
    }
}

} // namespace trovelle
