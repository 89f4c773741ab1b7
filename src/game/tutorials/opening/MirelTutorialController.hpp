#pragma once

#include "game/Common.hpp"
#include "game/tutorials/blocks/TutorialKeys.hpp"

namespace engine {
class Flowchart;
}

namespace trovelle {

class HandMaskUI;
class MirelGiftActivity;
class PassiveTutorialManager;
class TapRelay;

/// Runs the opening tutorial, and tells the rest of the game how far it has come. Its canvas has the hint
/// hand, and keeps touches from the world and the HUD except through the hand's window.
class MirelTutorialController : public Component {
public:
    /// What the hand should leave in sight, and how much each pixel of it that the hand hides counts.
    struct HandObstacle {
        engine::Bounds area;
        float weight = 1;
    };
    /// Select points up from below, and Down from above.
    NESTED_ENUM(HandsType, Select, Down);

    /// Raised by the last step.
    static inline Global<Event<>> OnFinishTutorial;

    static bool AllBlocksFinished();
    static bool TrainFinished();
    static bool TaskFinished();
    static bool BuyFinished();
    static bool RestorationFinished();

    Ref<PassiveTutorialManager> PassiveTutorial() const;

    // Hints (TutorialHints.cpp). Windows are in canvas units.
    void ShowCanvas(bool shown);
    /// Shows the canvas, and a hand that stays on a button. On the HUD, all around the window is dimmed: one
    /// of that size, or else the button's own with a margin.
    void PointAt(HandsType type, Ref<Node> button, std::optional<Vec2> window = std::nullopt);
    /// The same for a place in the world. If the node takes clicks, it gets every tap in the window.
    void PointAt(HandsType type, Ref<Node> target, Vec2 offset, Vec2 window);
    /// A hand that stays on a point of the screen. Without the background, every touch gets through.
    Ref<Node> SetHand(HandsType type, Vec2 position, bool withBackground);
    Ref<Node> SetHandSecundary(Vec2 position, bool withBackground);
    /// While the canvas is shown without a hand, it stops all touches.
    void TurnOffHand();
    void SetParticle(Vec2 worldPosition);
    void ResizeBackground(int width, int height);
    void TurnOffAllBG();
    void SetBackgroundColor(bool transparent);
    void SetFullBackgroundColor(bool transparent);
    void TurnOnSemiTransparentBG();
    void TurnOnBackground();
    void TurnOffBackground();
    void SetButtonFront(Ref<Node> button);
    void SetButtonBack(Ref<Node> button);
    /// Shows the hand whenever the player hesitates during this conversation.
    void StartTapHandDialogs(Ref<engine::Flowchart> flowchart);

    /// Raised when the chain passes its last step.
    Event<> onFinishTutorial;
    /// Which of a room's tutorial maps is in use until the Buy step is finished.
    int tutorialDecos = 0;
    /// Registers itself while the tutorial is unfinished.
    Ref<trovelle::MirelGiftActivity> MirelGiftActivity;

private:
    // Other managers ask about the tutorial as they wake.
    int WakeOrder() const override { return -500; }
    void Awake() override;
    void Start() override;
    void TriggerNext();
    void TriggerCurrent() const;
    static void CleanInventory();
    static void PublishProgress();

    Ref<Node> ShowHand(Ref<HandMaskUI> hand, Vec2 position, bool withBackground);
    void MoveHand(HandMaskUI& hand, Vec2 position);
    Task<> FollowButton(HandsType type, Ref<Node> button, std::optional<Vec2> window);
    /// Where a hand's fingertip rests, how far it turns and whether it is mirrored.
    struct HandPose {
        Vec2 tip;
        float turn = 0;
        float side = 1;
    };
    void PoseHand(HandMaskUI& hand, const std::vector<HandPose>& poses,
                  const std::vector<HandObstacle>& obstacles);
    void ShowWindowAround(const engine::Bounds& area, std::optional<Vec2> window);
    Task<> FollowInWorld(HandsType type, Ref<Node> target, Vec2 offset);
    Task<> HintTaps(Ref<engine::Flowchart> flowchart);

    /// In the order of play, which is that of the steps under this node.
    std::vector<TutorialKeys> chain;
    size_t Index = 0;

    /// One for each HandsType, and then the secondary one.
    std::vector<Ref<HandMaskUI>> hands;
    Ref<Node> tutorialCanvas;
    /// The window, with the dim layer around it.
    Ref<Node> background;
    /// Takes the dim layer's place while there is no hand.
    Ref<Node> fullbackground;
    Ref<Node> tmpBackground;
    Ref<TapRelay> windowTaps;
    Color overlayColor;
    Ref<Node> particleTapVFX;
    engine::Routine following;
    engine::Routine tapHint;

    DESCRIBED(MirelTutorialController);
};

} // namespace trovelle
