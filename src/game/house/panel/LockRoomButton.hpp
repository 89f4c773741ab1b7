#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Picture;
} // namespace engine

namespace trovelle {

/// Locks the camera's zoom, so that a stray second finger changes nothing. The lock ends with the button.
class LockRoomButton : public Component {
public:
    void OnButtonClick();

private:
    void OnDisable() override;

    Ref<engine::Image> targetImage;
    Ref<engine::Picture> lockImage;
    Ref<engine::Picture> unlockedImage;
    bool isLocked = false;

    DESCRIBED(LockRoomButton);
};

} // namespace trovelle
