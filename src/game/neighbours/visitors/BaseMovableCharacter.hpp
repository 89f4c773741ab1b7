#pragma once

#include "engine/animation/Curve.hpp"
#include "game/Common.hpp"

namespace engine {
class Animator;
} // namespace engine

namespace trovelle {

class DressCharacter;
class DressVisualData;

/// A body that walks across the scene in straight lines, without cells, and shows a mood.
class BaseMovableCharacter : public Component {
public:
    NESTED_ENUM(CharacterState, Exited, Happy, Normal, Angry, Taired, Walk);

    /// The names of the animator's triggers and states.
    struct FanAnimations {
        static constexpr std::string_view Idle = "Fan_idle";
        static constexpr std::string_view Walk = "Fan_Walk";
        static constexpr std::string_view Taired = "Fan_Tired";
        static constexpr std::string_view Angry = "Fan_Angry";
        static constexpr std::string_view Exited = "Fan_Exited";
    };

    /// Without a look the body is hidden.
    void SetVisualData(Ref<DressVisualData> look);
    /// Added to its own speed.
    void SetSpeed(float speed) { extraSpeed = speed; }

    /// Also sorts it there, if it has an AutoSortingGrid.
    void StandAt(Vec3 position);
    // Each replaces a running move, whose callback is then not called.
    void MoveTo(Vec3 target, Callback<> onArrival, bool useAnim);
    void MoveToPath(std::vector<Vec2> points, Callback<> onArrival, bool useAnim);
    /// Switches its node off after the callback.
    void MoveExit(Vec3 target, Callback<> onArrival);
    void StopMove() { move.Stop(); }
    /// Whether it is on its way somewhere.
    bool IsMoving() const { return move.IsRunning(); }

    void ChangeState(CharacterState state);
    void ResetPose();

    /// Those whose node is on, for what keeps off them every frame without a search of the scene.
    static const std::vector<Ref<BaseMovableCharacter>>& AllOn() { return *allOn; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin(Task<> movement);
    Task<> Walking(Vec3 target, bool useAnim);
    Task<> Moving(Vec3 target, Callback<> onArrival, bool useAnim);
    Task<> FollowingPath(std::vector<Vec2> points, Callback<> onArrival, bool useAnim);
    Task<> Exiting(Vec3 target, Callback<> onArrival);
    std::string_view TriggerOf(CharacterState state) const;

    /// In world units a second.
    float Speed = 0.5f;
    Ref<DressCharacter> dressCharacter;
    /// From the share of a move's time to the share of its way.
    engine::Curve curveMovement;
    std::string overrideWalkAnim;
    /// The body's own, unless another is given.
    Ref<engine::Animator> anim;

    CharacterState myState = CharacterState::Exited;
    float extraSpeed = 0;
    Vec3 defaultScale{1};
    engine::Routine move;

    static inline Global<std::vector<Ref<BaseMovableCharacter>>> allOn;

    DESCRIBED(BaseMovableCharacter);
};

/// A walker that carries paths for its author.
class PathsMovableCharacter : public BaseMovableCharacter {
public:
    struct Point {
        Vec3 position{0};

        DESCRIBED(Point);
    };

    struct PathPoints {
        std::string Name;
        engine::Color Color;
        std::vector<Point> points;

        DESCRIBED(PathPoints);
    };

    std::vector<PathPoints> paths;

    DESCRIBED(PathsMovableCharacter);
};

} // namespace trovelle
