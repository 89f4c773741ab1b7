#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace trovelle {

/// The level bar. The player's level rises here, at the moment when the bar is seen to fill.
class PlayerLevelUI : public Component {
public:
    /// Jumps to the experience that the player has.
    void UpdateUI();
    /// Glides there after a moment.
    void UpdateAnimation();

private:
    void OnEnable() override { UpdateAnimation(); }
    void Start() override;
    Task<> FillAnimator();
    /// Whether the level rose.
    bool UpdatePlayerLevelUI();
    void LevelUp();
    void Draw();

    Ref<engine::Image> imgFill;
    Ref<engine::Text> xpText;
    float fillDuration = 0.6f;

    int currentExp = 0;
    engine::Routine fillAnimation;

    DESCRIBED(PlayerLevelUI);
};

} // namespace trovelle
