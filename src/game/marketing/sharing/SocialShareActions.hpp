#pragma once

#include "engine/render/Bitmap.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// For a screen's share button: it remembers what was shared, so that the button can share it again.
class SocialShareActions : public Component {
public:
    void TryShareMedia(std::string text, engine::Bitmap texture);
    void ShareMedia();
    /// Puts the screen back as it was before the picture was taken.
    void BFDScreenCallBack();

private:
    std::vector<Ref<Node>> ShareObjects;
    std::vector<Ref<Node>> DisableShareObjects;

    std::string message;
    engine::Bitmap picture;

    DESCRIBED(SocialShareActions);
};

} // namespace trovelle
