// Behaviours of the workbench that try out screenshots and promotions.

#include "engine/Describe.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "game/marketing/crosspromo/CrossPromoManager.hpp"
#include "game/marketing/sharing/ScreenTaker.hpp"

namespace trovelle {

/// Captures an area of the screen on Space, and all of it on P.
class ScreenTakerExample : public Component {
    // Space is looked at first, so when both keys go down in the same frame only the area is
    // captured.
    void Update() override {
        if (engine::Input::KeyPressed("Space")) {
            Spawn(Show(ScreenTaker::CaptureRect(*rect), "Rect taken"));
        } else if (engine::Input::KeyPressed("P")) {
            Spawn(Show(ScreenTaker::CaptureScreen(), "screen taken"));
        }
    }

    // Both parameters are taken by value because the coroutine outlives the call in Update. A
    // reference to the log line would dangle once the capture suspends it.
    Task<> Show(Task<engine::Bitmap> capture, std::string logLine) {
        engine::Bitmap taken = co_await capture;
        // The bitmap is moved to spare a copy of its pixels, so it must not be used after this.
        // When two captures overlap, the one that finishes last stays in the preview.
        preview->SetPicture(engine::Picture::Create(std::move(taken)));
        Log::Info("{}", logLine);
    }

    // Used for Space alone, whereas the preview shows the captures of both keys.
    Ref<engine::Rect> rect;
    Ref<engine::Image> preview;

    DESCRIBED(ScreenTakerExample);
};

// Both are required, since Update and Show dereference them unchecked.
DESCRIBE(ScreenTakerExample, Component) {
    type.Field("rect", &ScreenTakerExample::rect).Required();
    type.Field("preview", &ScreenTakerExample::preview).Required();
}

/// Shows a promotion of each kind, with the animation that the button names.
class CrossPromoExample : public Component {
    void ShowBanner(AdDirection direction) { CrossPromoManager::Instance()->ShowBanner(direction); }
    void ShowIcon(AdDirection direction) { CrossPromoManager::Instance()->ShowIcon(direction); }
    void ShowPopup(AdDirection direction) { CrossPromoManager::Instance()->ShowPopup(direction); }
    void ShowRectangle(AdDirection direction) { CrossPromoManager::Instance()->ShowRectangle(direction); }
    // The one kind that takes no direction, so its button has no argument to give.
    void ShowFullscreen() { CrossPromoManager::Instance()->ShowFullscreen(); }

    DESCRIBED(CrossPromoExample);
};

DESCRIBE(CrossPromoExample, Component) {
    type.Method("ShowBanner", &CrossPromoExample::ShowBanner);
    type.Method("ShowIcon", &CrossPromoExample::ShowIcon);
    type.Method("ShowPopup", &CrossPromoExample::ShowPopup);
    type.Method("ShowRectangle", &CrossPromoExample::ShowRectangle);
    type.Method("ShowFullscreen", &CrossPromoExample::ShowFullscreen);
}

} // namespace trovelle
