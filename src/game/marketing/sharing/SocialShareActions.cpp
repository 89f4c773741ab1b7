/*
 * Stores the latest message and picture, so that ShareMedia can run again without arguments.
 */
#include "game/marketing/sharing/SocialShareActions.hpp"

#include "engine/Describe.hpp"
#include "game/marketing/sharing/SocialShareState.hpp"

namespace trovelle {

DESCRIBE(SocialShareActions, Component) {
    type.Field("ShareObjects", &SocialShareActions::ShareObjects);
    type.Field("DisableShareObjects", &SocialShareActions::DisableShareObjects);
    type.Method("ShareMedia", &SocialShareActions::ShareMedia);
}

void SocialShareActions::TryShareMedia(std::string text, engine::Bitmap texture) {
    message = std::move(text);
    picture = std::move(texture);
    ShareMedia();
}

void SocialShareActions::ShareMedia() {
    // Does nothing until TryShareMedia has stored a picture.
    if (!picture.IsEmpty()) {
        SocialShareState::ShareMedia(message, picture);
    }
}

// The lists work in opposite directions: nodes in DisableShareObjects are turned back on, and
// those in ShareObjects are turned off.
void SocialShareActions::BFDScreenCallBack() {
    for (const auto& node : DisableShareObjects) {
        node->SetActive(true);
    }
    for (const auto& node : ShareObjects) {
        node->SetActive(false);
    }
}

} // namespace trovelle
