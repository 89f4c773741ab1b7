#pragma once

#include "game/neighbours/behaviours/ActivitiesBehaviour.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/presentation/camera/CameraView.hpp"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace trovelle {

struct NeighborTrackeableTask;

/// A neighbour in the world: takes up a behaviour, goes to its spot, and talks when tapped.
class NeighborInteractionController : public CharacterDragingController {
public:
    using TaskBehaviour = ActivitiesBehaviour::TaskBehaviour;

    /// Whether a conversation with any neighbour is running.
    static inline Global<bool> isInteraction;
    /// Raised with the neighbour's id at every tap that starts one.
    static inline Global<Event<const std::string&>> OnPlayerTalk;
    /// The view that the running conversation will give back as it ends, where its close-up still shows;
    /// none where there is no conversation, or the view it ends in is the one the player has now.
    static std::optional<CameraView> ViewAfterTalk();

    Ref<trovelle::NeighborData> NeighborData() const { return neighborData; }
    const std::string& ID() const;
    /// Whether the player can see and tap the neighbour; one who has not moved in yet stays hidden.
    bool IsAbout() const { return isAbout; }
    Ref<trovelle::CharacterActivityController> activityController() const {
        return CharacterActivityController();
    }

    // Looks and spots (NeighborInteractionController.cpp)

    void SetActivityFromBehaviour();
    void SetActivityPivot(Ref<ActivityItemPivot> spot, ActivityTag tag);
    /// Back to plain standing. It gives up its spot.
    void GenerateMainActivity();
    /// One who waits off the spots steps aside from whoever stands where they are.
    void StandClear();
    /// One whom the view that the game has left shows only in part, under the HUD or cut by the screen's
    /// edge, steps to the nearest floor where it shows whole; whether it did.
    bool StepIntoView();
    /// Where its feet will be once it has done so: where it stands, where it is on its way to, or the floor
    /// it would step to in the view as the game has left it.
    Vec2 StandsOnceInView() const;
    /// Whether it is on its way from where it stood to where the view shows it whole.
    bool IsSteppingAside() const { return steppingAside.IsRunning(); }
    /// Where its feet are, or where they go while it steps aside.
    Vec2 StandsAt() const;
    /// How many times it has popped up somewhere, a spot or a floor, since the zone began.
    uint64_t Placements() const { return placements; }
    bool CheckFurniture(Vec2 point) override;
    bool TakeActivityPivot(Ref<ActivityBasePlacer> placer, Vec2 point) override;
    bool IsInteractable() const override;
    /// Whether the friendship's level rose.
    virtual bool GiveLovePoints(int amount);
    void AddClothToFavorite(int inventoryID);
    void ClearFavoriteCloths();

    // Behaviours (NeighborBehaviours.cpp)

    /// Both may be null.
    const ActivitiesBehaviour* CurrentBehaviour() const { return currentBehaviour; }
    const TaskBehaviour* CurrentTask() const { return currentTask; }
    /// The first step of a zone's start-up: chooses, and takes its spot unless that waits for furniture.
    void GenerateBehaviour();
    /// The second step: takes its spot.
    void Initilize();
    /// Resumes the saved task, or chooses anew.
    void LoadBehaviour();
    void LoadBehaviourByID(const std::string& name, bool reload);
    void ResetTaskBehaviourStatus();
    void ReloadNeighbor();
    /// Vanishes, and comes back with something new.
    void GenerateNewTask();
    bool SetActivityCoop(const ActivitiesBehaviour::CoopBehaviour& coop);
    void ResetActivityCoop();
    /// Whether someone in this zone has made the neighbour a partner.
    bool HasJoinedCoop() const { return hasJoinedCoop; }

    // Conversations (NeighborTalk.cpp)

    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& /*event*/) override {}
    /// A tap runs this instead. It starts a block, which ends with EndConversation. Give it a method rather
    /// than a lambda, so that installing it twice counts once.
    void OverrideInteraction(Callback<> interaction, bool showBubble);
    /// Takes out the tap that is in force, for an earlier one or the neighbour's own.
    void ResetInteractionEvent();
    /// Takes out this owner's taps, in force or not, and nobody else's.
    void ResetInteractionOf(Ref<engine::Object> owner);
    void SetUpBubbleInfomration();
    bool UseBubble() const { return useBubble; }
    /// Whether it is away for a moment, choosing what to do next.
    bool IsChoosing() const { return newTask.IsRunning(); }
    /// Whether it waits for the player to hear its story, which asks for no favour.
    bool HasStoryToTell() const;
    /// Zooms in on the neighbour, as a conversation does.
    void FocusCamera() const;
    /// Draws the eye to the neighbour, as a tap on the notice of their favour does: the bubble pops up anew.
    void Beckon();
    /// Shrinks to nothing where it stands, as before it pops up elsewhere; at once where it is not drawn.
    Task<> ShrinkAway();

    Event<> onLoveUp;
    Event<const std::string&> onInteraction;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LiftIdol() override;
    void Dress() override;

private:
    static constexpr float popSeconds = 0.25f;

    /// Where the others about and the avatar have their feet.
    std::vector<Vec2> OthersFeet() const;
    /// The floor it steps to when the view shows it only in part; none when it stays where it is.
    std::optional<Vec2> FloorInView() const;
    /// Where the spot of their own in the zone stands, if they have one there.
    std::optional<Vec2> OwnPlace() const;

    void PopIn(float seconds = popSeconds);
    /// Names a neighbour who comes about with a story to tell on the task notice.
    void AnnounceStory();
    Task<> SteppingAside(Vec2 from, Vec2 to);
    static float StepSeconds(float units);
    void SwitchEditMode(bool editing);

    bool HasMovedIn() const;
    bool RestoreBehaviour();
    const ActivitiesBehaviour* GetActivityBehaviour() const;
    void BeginBehaviour(bool resume);
    bool BeginTask(bool resume);
    void GatherPartners();
    Task<> GeneratingNewTask();

    void Talk();
    void FallBackToLatestInteraction();
    void NeighborInteraction();
    bool ExecuteTaskFlowchart();
    void RunTaskBlock(std::string_view block);
    void CoopInteraction();
    bool WantsAttention() const;
    void ShowBubble(bool show);
    void ShowMark();
    Ref<engine::Picture> FavourUnderWay() const;
    void OnUpdateTask(std::shared_ptr<NeighborTrackeableTask> task);
    void onEndConversation();

    Ref<trovelle::NeighborData> neighborData;
    /// The bubble.
    Ref<Node> information;
    Ref<engine::Animator> informationAnim;
    /// What the bubble shows: the "!" that asks for the player, or the picture of the favour that they have
    /// taken on and not yet done.
    Ref<Node> askMark;
    Ref<engine::Image> favourMark;

    const ActivitiesBehaviour* currentBehaviour = nullptr;
    const TaskBehaviour* currentTask = nullptr;
    bool initilized = false;
    bool isAbout = false;
    /// It has left its place in a room while the player decorates.
    bool isMakingWay = false;
    bool hasJoinedCoop = false;
    bool useBubble = false;
    bool isTalking = false;
    /// Empty while the neighbour's own tap is in force.
    Callback<> neighborInteraction;
    std::vector<Callback<>> interactionList;
    engine::Routine newTask;
    engine::Routine steppingAside;
    /// Where it goes while it steps aside.
    Vec2 steppingTo{0};
    /// How many times it has popped up somewhere, so that a step aside knows whether something else placed
    /// it meanwhile.
    uint64_t placements = 0;

    DESCRIBED(NeighborInteractionController);
};

} // namespace trovelle
