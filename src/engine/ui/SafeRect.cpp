/*
 * Turns the screen's safe area into anchors, as fractions of the screen's size, and writes them to
 * the node's Rect when they differ.
 */
#include "engine/ui/SafeRect.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {

DESCRIBE(SafeRect, Component) {}

void SafeRect::LateUpdate() {
    // At least one pixel, so the divisions below never meet a zero.
    const Vec2 pixels = glm::max(Screen::Size(), Vec2i(1));
    const Anchors safe{Screen::SafeArea().min / pixels, Screen::SafeArea().max / pixels};
    Rect& rect = Rect::Of(GetNode());
    if (rect.GetAnchors() != safe) {
        rect.SetAnchors(safe);
    }
}

} // namespace engine
