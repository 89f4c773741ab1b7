/*
 * Shows an image for two frames; BFDTakeScreenshotAndShare awaits this before restoring the
 * interface, while MakeFlash starts it as a separate routine.
 */
#include "game/marketing/sharing/FlashEffect.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"

namespace trovelle {

DESCRIBE(FlashEffect, Component) {
    type.Field("spriteIMG", &FlashEffect::spriteIMG).Required();
    type.Method("MakeFlash", &FlashEffect::MakeFlash);
}

Task<> FlashEffect::Flash() {
    spriteIMG->SetEnabled(true);
    Log::Info("FLASHING SOUND");
    co_await engine::Frames(2);
    spriteIMG->SetEnabled(false);
}

} // namespace trovelle
