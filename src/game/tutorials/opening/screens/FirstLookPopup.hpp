#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace engine {
class TextField;
}

namespace trovelle {

class DressCharacter;

/// A screen on which a new player names a preview and dresses it. Accepting gives both to the avatar.
class FirstLookPopup : public ModalWithClosePopup {
public:
    /// Refuses while the name is empty or blank.
    void OnAcceptButton() override;

    Event<> onAccept;

protected:
    void SaveName() const;
    std::string TypedName() const;

    Ref<DressCharacter> characterDisplay;
    Ref<engine::TextField> InputName;

private:
    std::string SFX_Accept;
    std::string SFX_Error;

    DESCRIBED(FirstLookPopup);
};

} // namespace trovelle
