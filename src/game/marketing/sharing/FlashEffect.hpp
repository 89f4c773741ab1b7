#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
}

namespace trovelle {

/// The flash of a camera: an image over the whole screen, for two frames.
class FlashEffect : public Component {
public:
    Task<> Flash();
    void MakeFlash() { StartRoutine(Flash()); }

private:
    Ref<engine::Image> spriteIMG;

    DESCRIBED(FlashEffect);
};

} // namespace trovelle
