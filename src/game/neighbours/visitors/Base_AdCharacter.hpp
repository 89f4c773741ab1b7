#pragma once

#include "game/narrative/controllers/NActivityController.hpp"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace trovelle {

class BaseMovableCharacter;
class CharacterAdBaseData;

/// A place to which visitors come, one at a time, with a bubble that offers a reward for an advert.
class Base_AdCharacter : public NActivityController {
public:
    /// The states of the bubble's animator.
    struct Animations {
        static constexpr std::string_view OPEN = "RequestBubbleEnter";
        static constexpr std::string_view CLOSE = "RequestBubbleExit";
    };

    /// A tap on the bubble.
    void OpenAd();
    /// What the visitor and the offer over their head cover where they wait, or are on their way to wait;
    /// none while nobody visits or the visitor leaves.
    std::optional<engine::Bounds> Waits() const;
    void Validate(engine::Problems& problems) const override;

private:
    enum class Stage { Waiting, Arriving, Visiting, Leaving };

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void switchEditMode(bool editing);
    /// The bubble goes while the room is being decorated or anyone talks, so that it is not taken for a
    /// reward of what they say.
    bool BubbleWanted() const;
    void ShowBubble(bool show);

    void CallVisitor();
    void StartVisit();
    Task<> MovingCycle();
    Task<> WalkToPoint(int index);
    Task<> PauseAtPoint(int index);
    /// Waits at the stop, and steps into the view if the game moves it so that it shows the visitor in part.
    Task<> Lingering();
    /// Brings the offer down over the visitor's hair, off one who stands just behind.
    void LowerOffer();
    Vec3 PointAt(int index) const;
    /// The point of the path, or the nearest place to it out of doors, clear of everyone else, where the view
    /// as it is left shows the visitor and the offer whole, when it would show them there only in part.
    Vec3 StopAt(int index) const;
    /// On the way in from the entrance, the nearest place to the point where the visitor stands clear of the
    /// others and the view shows them whole or not at all; the point itself when there is none.
    Vec2 BackDownTheLane(Vec2 point, const std::vector<Vec2>& others) const;
    /// Where one who must move waits: the stop, or where it lies out of the view, the place out of it that
    /// the way to shows the visitor in part for least, leaving by the nearest edge.
    Vec3 WaitingPlace(Vec3 stop) const;
    Task<> WalkTo(Vec3 stop);

    void OnAdFinished(bool watched);
    void BeginLeaving();
    Task<> LeavingUnrewarded();
    Task<> LeavingRewarded();
    void WalkOut();
    void PlayEffect(const std::string& tag, const std::string& sound) const;

    std::vector<Ref<CharacterAdBaseData>> adCharacterDatas;
    /// The path, from this node.
    std::vector<Vec2> movePoints;
    Ref<Node> EntrancePosition;
    Ref<Node> ExitPosition;
    /// Whether the visitor walks the path back and forth.
    bool DoMoveCycle = false;
    /// Whether they vanish at once after the last reward.
    bool ExploteOnTouch = false;
    /// Whether they pop in and out instead of walking.
    bool OnlyAppear = false;
    /// The seconds spent at each point.
    float timeWait = 0;
    Ref<BaseMovableCharacter> character;
    Ref<engine::Image> requestIcon;
    Ref<engine::Text> text;
    Ref<engine::Animator> requestAnim;
    std::string particleApper;
    std::string particleTouch;
    std::string sfx_Apper;
    std::string sfx_Touch;

    Stage stage = Stage::Waiting;
    bool bubbleShown = false;
    Ref<CharacterAdBaseData> currentAdData;
    int currentPoint = 0;
    /// Where the visitor waits, or walks to wait.
    Vec2 stop{0};
    /// Where the offer was made to stand over the visitor's head, and where its plate then stands, from the
    /// visitor's feet.
    Vec3 offerHome{0};
    engine::Bounds offerPlate;
    engine::Routine routine;

    DESCRIBED(Base_AdCharacter);
};

} // namespace trovelle
