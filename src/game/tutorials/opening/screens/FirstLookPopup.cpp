/*
 * Takes the name and look that the player accepts and stores them for the avatar. OnAcceptButton
 * stops early while TypedName is empty; otherwise the base class accepts first, then the name and
 * the doll's look are saved, and onAccept is raised last, so its listeners run after both saves.
 */
#include "game/tutorials/opening/screens/FirstLookPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/base/Text.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(FirstLookPopup, ModalWithClosePopup) {
    type.Field("characterDisplay", &FirstLookPopup::characterDisplay).Required();
    type.Field("InputName", &FirstLookPopup::InputName).Required();
    type.Field("SFX_Accept", &FirstLookPopup::SFX_Accept).Names(engine::AssetKind::Sound);
    type.Field("SFX_Error", &FirstLookPopup::SFX_Error).Names(engine::AssetKind::Sound);
}

void FirstLookPopup::OnAcceptButton() {
    if (TypedName().empty()) {
        PlaySound(SFX_Error);
        engine::Tween::Shake(InputName->GetNode(), Vec3(16, 0, 0), 0.3f);
        return;
    }
    ModalWithClosePopup::OnAcceptButton();
    PlaySound(SFX_Accept);
    SaveName();
    characterDisplay->SavePersonalization();
    // Has to follow the save above, since the avatar loads its look anew here.
    MirelGameManager::UserCharactersManager()->PlayerAvatar()->LoadPersonalization();
    onAccept.Raise();
}

void FirstLookPopup::SaveName() const {
    PlayerAvatarData& avatar = PlayerAvatarDragController::AvatarData();
    // Subclasses also save without the check in OnAcceptButton, so a blank field must leave the
    // old name alone. An unchanged name is not written again.
    if (const std::string name = TypedName(); !name.empty() && name != avatar.MyName()) {
        avatar.ChangeName(name);
    }
}

/// Blanks around a name are a slip of the finger, and blanks alone are no name.
std::string FirstLookPopup::TypedName() const {
    return engine::Trim(InputName->GetText());
}

} // namespace trovelle
