#pragma once

#include "engine/input/PointerEvent.hpp"
#include "engine/scene/AuthoredEvent.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

/// Makes the <link> tags of the Text beside it answer taps.
class TextLinks : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override;

    /// Gives the link's id.
    AuthoredEvent<std::string> onLink;

private:
    void Awake() override;

    DESCRIBED(TextLinks);
};

} // namespace engine
