#pragma once

#include "game/Common.hpp"

namespace engine {
class PolygonRenderer;
} // namespace engine

namespace trovelle {

/// Switches decorations off while the drawable on its node is outside every camera's view.
class FrustrumCulling : public Component {
public:
    /// Until the game is ready, this is only remembered.
    void ToggleVisible(bool visible);
    void StarDisable() { SetElementsActive(false); }
    void StarEnable() { SetElementsActive(true); }

private:
    void Start() override;
    void LateUpdate() override;
    Task<> WaitForGame();
    void SetElementsActive(bool active);

    std::vector<Ref<Node>> disableElements;
    std::vector<Ref<engine::PolygonRenderer>> shapes;
    bool startDisable = false;
    bool isInit = false;
    bool isVisible = false;

    DESCRIBED(FrustrumCulling);
};

} // namespace trovelle
