#pragma once

#include "game/Common.hpp"

namespace services {
class OfferwallProvider;
}

namespace trovelle {

/// Shows the page of offers, and reports what was earned there. For a minor it never even connects.
class TapJoyOfferwall : public Component {
public:
    Event<int> onOfferwallCreditAvaible;
    /// The request for the page has ended, well or badly.
    Event<> onOfferwallLoadedS;

    void ShowOfferwall();

private:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void AskForBalance();
    void OnRequestSuccess(const std::string& placement);
    void OnRequestFailure(const std::string& placement);
    void OnContentDismiss();

    Ref<services::OfferwallProvider> provider;
    /// Closing the page then asks for the balance.
    bool videoCompleted = false;
    /// Empty for the key of the game's key table.
    std::string tapJoyKey;

    bool backWasAllowed = true;
    bool showing = false;

    DESCRIBED(TapJoyOfferwall);
};

} // namespace trovelle
