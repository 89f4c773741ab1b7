/*
 * Adds sounds and an optional accept button to a screen. The opening sound hangs on enabling and
 * the closing sound on Close, so saving or discarding a screen makes no closing sound, and
 * reopening one that stayed active makes no opening sound.
 */
#include "game/presentation/navigation/ModalPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"

namespace trovelle {

DESCRIBE(ModalPopup, NavigationItem) {
    type.Field("acceptButton", &ModalPopup::acceptButton);
    type.Field("title", &ModalPopup::title);
    type.Field("message", &ModalPopup::message);
    type.Field("openSFX", &ModalPopup::openSFX).Names(engine::AssetKind::Sound);
    type.Field("closeSFX", &ModalPopup::closeSFX).Names(engine::AssetKind::Sound);
    type.Method("OnAcceptButton", &ModalPopup::OnAcceptButton);
}

void ModalPopup::OnEnable() {
    // Still needed in overrides, since the base clears the animating flag.
    NavigationItem::OnEnable();
    PlaySound(openSFX);
}

void ModalPopup::Start() {
    if (acceptButton) {
        acceptButton->onClick.Add(this, &ModalPopup::OnAcceptButton);
    }
}

void ModalPopup::Close() {
    NavigationItem::Close();
    PlaySound(closeSFX);
}

Ref<engine::Text> ModalPopup::Title() const {
    if (!title) {
        // Only warns: the empty reference is still returned, so a caller has to check it.
        Log::Warning("Title text not set, but its trying to access it!");
    }
    return title;
}

Ref<engine::Text> ModalPopup::Message() const {
    if (!message) {
        Log::Warning("Message text not set, but its trying to access it!");
    }
    return message;
}

} // namespace trovelle
