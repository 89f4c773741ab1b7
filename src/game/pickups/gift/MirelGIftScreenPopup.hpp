#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

class UnlockedItemsMirelBFD;

/// Trovelle's note that comes with each gift. Accepting it reveals the gift.
class MirelGIftScreenPopup : public ModalWithClosePopup {
public:
    /// Its only listener pays the usual gift, so whoever has another one to give replaces that.
    Ref<engine::Button> AcceptButton() const { return giftButton; }

    /// The gift of the player's level.
    void OpenBFDPopup();
    void OpenBFDPopup(int coins, int gems, const std::string& id);

    /// The wait for the next gift has begun already, so backing out must not lose this one.
    void OnBackKey() override;

private:
    void Awake() override;
    void OnEnable() override;
    /// Empty when this note has been accepted already.
    Ref<UnlockedItemsMirelBFD> OpenReveal();

    Ref<engine::Button> giftButton;
    std::string claimedMirelGiftVariableKey;

    DESCRIBED(MirelGIftScreenPopup);
};

} // namespace trovelle
