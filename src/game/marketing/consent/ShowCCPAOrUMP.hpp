#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Offers the privacy choice that applies to the player: the consent form, an opt-out of the sale of data, or
/// neither.
class ShowCCPAOrUMP : public Component {
public:
    void OpenPrivacyOptionsSettings();
    void OpenDoNotSellMyDataSettings();
    /// An opt-out only takes hold at the next launch, so the game then quits, once the choice is on the disk.
    void SetCCPATracking(bool tracking);
    /// The answer to the message that the game will now reset.
    static void QuitApp();

private:
    void OnEnable() override;

    Ref<Node> privacyOptionsButton;
    Ref<Node> doNotSellButton;

    DESCRIBED(ShowCCPAOrUMP);
};

} // namespace trovelle
