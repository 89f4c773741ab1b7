/*
 * Notes when the opening and closing animations have ended, and can close itself after the
 * opening. Neither flag is set back here, so on a popup shown again both may already be true.
 */
#include "game/presentation/navigation/BFDPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"

namespace trovelle {

DESCRIBE(BFDPopup, ModalWithExternalClose) {
    type.Field("closeOnOpenAnimationEnded", &BFDPopup::closeOnOpenAnimationEnded);
    type.Field("keySprite", &BFDPopup::keySprite);
    type.Method("EnableAnimationLayer", &BFDPopup::EnableAnimationLayer);
    type.Method("DisableAnimationLayer", &BFDPopup::DisableAnimationLayer);
    type.Method("PlaySFXByName", &BFDPopup::PlaySFXByName);
}

void BFDPopup::OnOpenAnimationEnds() {
    // Goes first, so that the screen is usable and its open callback has run before any closing
    // begins.
    ModalWithExternalClose::OnOpenAnimationEnds();
    // Set before closing, so that whatever the close runs can already see it.
    openAnimationEnded = true;
    if (closeOnOpenAnimationEnded) {
        OnCloseButton();
    }
}

void BFDPopup::OnCloseAnimationEnds() {
    ModalWithExternalClose::OnCloseAnimationEnds();
    closeAnimationEnded = true;
}

void BFDPopup::SetKeyIconCompact(Ref<engine::Picture> picture) {
    // Needs keySprite to be assigned.
    keySprite->SetPicture(picture);
}

void BFDPopup::EnableAnimationLayer(int layer) {
    GetAnimator()->SetLayerWeight(layer, 1);
}

void BFDPopup::DisableAnimationLayer(int layer) {
    GetAnimator()->SetLayerWeight(layer, 0);
}

void BFDPopup::PlaySFXByName(const std::string& name) {
    PlaySound(name);
}

} // namespace trovelle
