#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

class CompactData;
class MapCompactModalUI;

/// The map of the island, with a button for each compact.
class MapUIPopUp : public ModalWithClosePopup {
public:
    /// Travels to a zone and closes behind the curtain. Only the first call counts.
    void DoTransitionToCompact(int zone);
    /// Travels home to the player's own house, which its button pictures, wherever the avatar was left.
    void GoHome();
    void OpenModalCompact(Ref<CompactData> compact, Callback<> onClose);
    /// Closes the card first, if one is open.
    void OnBackKey() override;

private:
    void Start() override;
    Task<> CloseBehindCurtain();

    Ref<MapCompactModalUI> modalCompact;

    bool doingTrasition = false;

    DESCRIBED(MapUIPopUp);
};

} // namespace trovelle
