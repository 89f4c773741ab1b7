#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "engine/input/PointerEvent.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Opens the address of a <link> in the Text beside it, when a finger goes down and up on that same link.
class LinkOpener : public Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    void Awake() override { GetComponent<engine::Text>()->SetRaycastTarget(true); }

    void OnPointerDown(engine::PointerEvent& event) override { pressedLink = LinkUnder(event); }

    void OnPointerUp(engine::PointerEvent& event) override {
        if (const auto link = std::exchange(pressedLink, {}); link && link == LinkUnder(event)) {
            engine::Device::OpenUrl(*link);
        }
    }

    std::optional<std::string> LinkUnder(const engine::PointerEvent& event) const {
        return GetComponent<engine::Text>()->LinkAt(event.position);
    }

    std::optional<std::string> pressedLink;

    DESCRIBED(LinkOpener);
};

DESCRIBE(LinkOpener, Component) {}

} // namespace trovelle
