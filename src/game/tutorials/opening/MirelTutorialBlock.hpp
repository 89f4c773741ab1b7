#pragma once

#include "engine/flowchart/Flowchart.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/neighbours/avatar/PlayerAvatarData.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/characters/CharacterOrientation.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/blocks/TutorialBlockBase.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

class EditableRoom;
class RewardPopup;
class UnlockedItemsMirelBFD;

/// A step of the opening tutorial, written as one routine from its trigger to its finish. A step that was
/// interrupted starts again from its beginning, so each sets up all that it needs.
class MirelTutorialBlock : public TutorialBlockBase {
public:
    void Init(Ref<MirelTutorialController> controller) { tutorialController = controller; }

protected:
    using Hand = MirelTutorialController::HandsType;
    using Facing = CharacterOrientation;

    /// Runs with the HUD hidden, and must finish the step.
    virtual Task<> Play() = 0;
    void Finish();

    /// Waits until the zone and its characters are there. True when they were not yet, as after a restart.
    Task<bool> Initialised();
    /// Runs a block of the step's conversation to its end.
    Task<> Talk(std::string block);
    /// Points at a button until it is tapped, with a lit window of that size in the canvas's units, or else
    /// the button's own with a margin.
    Task<> AskToTap(Hand hand, Ref<engine::Button> button, std::optional<Vec2> window = std::nullopt);
    /// The same for a button of the HUD, which it shows first.
    Task<> AskToTapOnHud(Ref<Node> button, Vec2 window);
    /// Waits for the reward to be taken, and points at its button with that hand if that takes a while.
    Task<> AskToAccept(Ref<RewardPopup> popup, double patience, Hand hand, Vec2 window);
    /// Points at a place in the world until the screen is touched anywhere.
    Task<> AskToTouch(Hand hand, Ref<Node> place, Vec2 window);
    static Ref<UnlockedItemsMirelBFD> OpenReward();

    static MainHudController& Hud() { return *MirelGameManager::MainHud(); }
    static CameraController& Camera() { return *MirelGameManager::CameraController(); }
    static void HideHud();
    /// The rest of the HUD is hidden.
    static void ShowCounters();
    /// Without a duration, at once.
    void LookAtStage(float seconds = 0) const;

    static Ref<EditableRoom> FirstRoom();
    Ref<NeighborInteractionController> Mirel() const;
    static Ref<PlayerAvatarDragController> Avatar();
    /// Stands both on their marks, facing each other, and brings the camera there.
    void SetStage();
    static void Stand(CharacterDragingController& character, Vec2 feet, Facing facing);
    static void Turn(CharacterDragingController& character, Facing facing);
    static Task<> Jump(Ref<CharacterDragingController> character, Vec2 feet, float height, float seconds);

    Ref<MirelTutorialController> tutorialController;
    Ref<engine::Flowchart> flowchart;
    // Where their feet go.
    Ref<Node> mirelPosition;
    Ref<Node> playerPosition;

private:
    void OnTrigger() override;

    std::string MirelID;
    Ref<Node> cameraPosition;

    DESCRIBED(MirelTutorialBlock);
};

} // namespace trovelle
