/*
 * Plays a local offerwall whose two components meet only in the preferences. A completed
 * LocalOffer adds its credits to an unreported sum, and the provider moves that sum into the
 * balance when it is next asked for it. Requests spawn tasks that wait a frame before they raise
 * their events, so a caller does not get its answer inside its own call. A balance is reported
 * only after a connection has succeeded.
 */
#include "services/ads/OfferwallProvider.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace services {

using namespace engine;

namespace {
constexpr std::string_view balanceKey = "Offerwall.Balance";
constexpr std::string_view unreportedKey = "Offerwall.Unreported";
} // namespace

/// One row of the local offerwall.
class LocalOffer : public Component {
public:
    void Complete() {
        // Credits add up until they are reported: 50 waiting and an offer of 30 leave 80. The
        // refresh that follows hides the button, which keeps the offer from being completed twice.
        Preferences::SetInt(DoneKey(), 1);
        Preferences::SetInt(unreportedKey, Preferences::GetInt(unreportedKey) + credits);
        Refresh();
    }

private:
    void OnEnable() override { Refresh(); }
    // Offers are told apart by name alone, so two rows of one name would share their mark, and a
    // renamed row is open again.
    std::string DoneKey() const { return "Offerwall.Done." + Name(); }

    void Refresh() {
        const bool isDone = Preferences::HasKey(DoneKey());
        button->SetActive(!isDone);
        doneMark->SetActive(isDone);
        amount->SetText(fmt::format("+{}", credits));
    }

    int credits = 0;
    Ref<Node> button;
    Ref<Node> doneMark;
    Ref<Text> amount;

    DESCRIBED(LocalOffer);
};

DESCRIBE(LocalOffer, Component) {
    type.Field("credits", &LocalOffer::credits);
    type.Field("button", &LocalOffer::button).Required();
    type.Field("doneMark", &LocalOffer::doneMark).Required();
    type.Field("amount", &LocalOffer::amount).Required();
    type.Method("Complete", &LocalOffer::Complete);
}

DESCRIBE(OfferwallProvider, Component) {
    type.Field("page", &OfferwallProvider::page).Required();
}

void OfferwallProvider::Connect(const std::string& key) {
    Device::Record("offerwall connect");
    Spawn(Connecting(!key.empty()));
}

void OfferwallProvider::RequestContent(const std::string& placement) {
    Device::Record("offerwall request " + placement);
    Spawn(Requesting(placement));
}

void OfferwallProvider::ShowContent() {
    // A second call while the page is open does nothing, so there is one page and one dismissal.
    if (!showing.IsRunning()) {
        showing = Spawn(Showing());
    }
}

void OfferwallProvider::GetCurrencyBalance() {
    Device::Record("offerwall balance");
    Spawn(ReportingBalance());
}

Task<> OfferwallProvider::Connecting(bool hasKey) {
    co_await NextFrame();
    connected = hasKey && Device::IsOnline();
    if (connected) {
        onConnectSuccess.Raise();
    } else {
        onConnectFailure.Raise(hasKey ? "There is no network" : "There is no key");
    }
}

Task<> OfferwallProvider::Requesting(std::string placement) {
    co_await NextFrame();
    (Device::IsOnline() ? onRequestSuccess : onRequestFailure).Raise(placement);
}

Task<> OfferwallProvider::Showing() {
    const Ref<Node> shown = Instantiate(page, GetNode());
    shown->Find("Window/Panel/Close")->GetComponent<Button>()->onClick.Add(shown, [shown] {
        shown->Destroy();
    });
    // The close button and the back key both just destroy the page; this loop sees it gone and
    // raises the dismissal in one place.
    while (shown) {
        if (Input::BackPressed()) {
            shown->Destroy();
        }
        co_await NextFrame();
    }
    onContentDismiss.Raise();
}

Task<> OfferwallProvider::ReportingBalance() {
    co_await NextFrame();
    // Without a connection no event is raised, and the unreported credits stay for a later
    // request.
    if (!connected || !Device::IsOnline()) {
        co_return;
    }
    // There is no wait between reading the sum and clearing it, so no offer can be completed in
    // between and lost. With a balance of 100 and 30 unreported, the events carry 130 and then 30;
    // asking again gives 130 alone.
    const int earned = Preferences::GetInt(unreportedKey);
    const int balance = Preferences::GetInt(balanceKey) + earned;
    Preferences::DeleteKey(unreportedKey);
    Preferences::SetInt(balanceKey, balance);
    onBalance.Raise(balance);
    if (earned > 0) {
        onEarnedCurrency.Raise(earned);
    }
}

} // namespace services
