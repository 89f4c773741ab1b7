/*
 * Turns a tap on a link into onLink, provided that CanvasGroup allows interaction. Awake makes the
 * neighbouring Text a raycast target, so that taps can reach it.
 */
#include "engine/ui/text/TextLinks.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/text/Text.hpp"

namespace engine {

DESCRIBE(TextLinks, Component) {
    type.Field("onLink", &TextLinks::onLink);
}

void TextLinks::OnPointerClick(PointerEvent& event) {
    const auto link = GetComponent<Text>()->LinkAt(event.position);
    if (link && CanvasGroup::AllowsInteraction(GetNode())) {
        onLink.Raise(*link);
    }
}

void TextLinks::Awake() {
    GetComponent<Text>()->SetRaycastTarget(true);
}

} // namespace engine
