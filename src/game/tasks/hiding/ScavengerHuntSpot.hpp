#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// The place of a hunt's next find. A drag that begins on it pans the camera.
class ScavengerHuntSpot : public Component, public engine::IPointerClickHandler {
public:
    void SetupHuntClue(Callback<> find) { onFind = std::move(find); }
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    void Start() override;
    void SwitchEditMode(bool editing);

    /// Empty until it is armed, and again once it is found.
    Callback<> onFind;

    DESCRIBED(ScavengerHuntSpot);
};

} // namespace trovelle
