#include "engine/Describe.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/rating/RateMeManager.hpp"
#include "game/marketing/sharing/ShareManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

/// An entry of the settings that leads out of the game. It may be kept from minors.
class MarketingButton : public Component {
public:
    void Rate() { Zelt::RateMe()->AskForReviewNow(); }
    void SharePicture() { Zelt::Share()->TakeFullScreenshoot(); }

private:
    void Start() override { SetActive(!adultsOnly || !CCPA::isMinor()); }

    bool adultsOnly = false;

    DESCRIBED(MarketingButton);
};

DESCRIBE(MarketingButton, Component) {
    type.Field("adultsOnly", &MarketingButton::adultsOnly);
    type.Method("Rate", &MarketingButton::Rate);
    type.Method("SharePicture", &MarketingButton::SharePicture);
}

} // namespace trovelle
