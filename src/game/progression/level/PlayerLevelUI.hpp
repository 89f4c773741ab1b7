#pragma once

#include <deque>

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
    /// For a level that was raised past the bar, as an area that a favour opens raises it: the level-up of
    /// each level passed still shows, and pays its reward and puts its pieces on sale, once the player is
    /// free.
    static void CelebrateRaise(int fromLevel, int toLevel);

private:
    /// The levels just passed, by the level left, whose level-up waits to be shown.
    static inline Global<std::deque<int>> owedLevels;

    void OnEnable() override { UpdateAnimation(); }
    void Start() override;
    Task<> FillAnimator();
    Task<> CelebrateOwed();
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
