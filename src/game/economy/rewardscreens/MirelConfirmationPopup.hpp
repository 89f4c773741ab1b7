#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace engine {
class Image;
class Picture;
} // namespace engine

namespace trovelle {

class CurrencyClass;

/// What accepting takes: nothing, a payment, a payment with an advert as the other answer, or an advert.
NAMED_ENUM(ConfirmationType, Default, Currency, CurrencyAd, Ad);

/// The game's question with two answers. ShowPopup fills it; a setter may then put a price on an answer.
class MirelConfirmationPopup : public ModalWithClosePopup {
public:
    /// An empty key leaves its text empty.
    void ShowPopup(const std::string& titleKey, const std::string& descriptionKey,
                   const std::string& acceptKey, const std::string& cancelKey, Callback<> accept,
                   Callback<> cancel, bool isSet = false);
    void SetCurrency(int cost, Ref<CurrencyClass> currency);
    /// With no maximum, the uses are neither shown nor limited.
    void SetAd(const std::string& placement, int uses, int maxUses);
    /// The cancel button becomes the advert's. Once the uses are spent, it counts down to the reload.
    void SetAdCurrency(int cost, Ref<CurrencyClass> currency, const std::string& placement, int uses,
                       int maxUses, engine::DateTime nextReload);
    void SetOnlyAcceptButton();
    void SetIconDescription(Ref<engine::Picture> sprite);

    void OnAcceptButton() override;
    void OnCancelButton();

private:
    void Start() override;
    void OnTimeTick();
    void Purchase();
    void WatchAd(Callback<> adAction);
    /// Closes first, so that a screen which the action opens is not closed in its place.
    void Answer(Callback<> action);

    Ref<engine::Button> cancelButton;
    Ref<engine::Text> acceptText;
    Ref<engine::Text> cancelText;
    Ref<engine::Text> acceptSecondayText;
    Ref<engine::Text> cancelSecondaryText;
    Ref<engine::Image> acceptIcon;
    Ref<engine::Image> cancelIcon;
    Ref<engine::Image> descriptionIcon;
    Ref<engine::Picture> adIcon;

    ConfirmationType confirmationType = ConfirmationType::Default;
    Callback<> OnAcceptAction;
    Callback<> OnCancelAction;
    Ref<CurrencyClass> currentCurrency;
    int currencyCost = 0;
    std::string placementAd;
    engine::DateTime reloadDate;

    DESCRIBED(MirelConfirmationPopup);
};

} // namespace trovelle
