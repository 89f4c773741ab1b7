#pragma once

#include "game/narrative/controllers/NActivityController.hpp"
#include "game/neighbours/characters/CharacterOrientation.hpp"

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace trovelle {

class BaseCharacterInteraction;
class DressCharacter;
class DressVisualData;

/// A character's body in one pose. The character swaps it for another when it sits down or gets up.
class CharacterActivityController : public NActivityController {
public:
    /// Whoever spawns or adopts the pose calls this once.
    virtual void Init(Ref<BaseCharacterInteraction> owner);
    Ref<BaseCharacterInteraction> CharacterInteraction() const { return characterInteraction; }
    Ref<DressCharacter> CharacterDress() const { return characterDress; }
    Ref<Node> Parent() const { return GetNode(); }
    Vec3 CurrentScale() const { return currentScale; }

    void SetAnimation(const std::string& state);
    void SetTriggerAnimation(const std::string& trigger);
    const std::string& CurrentAnimation() const { return currentAnimation; }
    /// Leaps along an arc of this height to a point of the world. With `useLocal` the owner stays behind.
    engine::Routine SetAnimationJump(Vec3 end, float height, float duration, Callback<> onFinish = {},
                                     bool useLocal = true);

    CharacterOrientation CurrentOrientation() const { return currentOrientation; }
    void SetOrientation(CharacterOrientation orientation);
    void CycleCharacterOrientation();
    /// Turns as furniture does, by quarter turns from a start.
    void CycleCharacterOrientationNum(CharacterOrientation start, int steps);

    void LoadVisualConfiguration(Ref<DressVisualData> look);
    /// Greys the body while the furniture under it cannot be edited, and gives its colours back after.
    void SetLockedFeedback(bool locked);

private:
    void OnEnable() override;
    Task<> Jumping(Vec3 end, float height, float duration, Callback<> onFinish, bool useLocal);

    Ref<engine::Animator> anim;
    std::string SFX_Jump;
    std::string SFX_Place;

    Ref<DressCharacter> characterDress;
    Ref<BaseCharacterInteraction> characterInteraction;
    Vec3 currentScale{1};
    CharacterOrientation currentOrientation = CharacterOrientation::FrontRight;
    size_t indexOrientation = 0;
    std::string currentAnimation;
    engine::Routine jump;
    /// What the body's parts looked like before their furniture was shown locked.
    using ColorBeforeLock = std::pair<Ref<engine::SpriteRenderer>, Color>;
    std::vector<ColorBeforeLock> colorsBeforeLock;

    DESCRIBED(CharacterActivityController);
};

} // namespace trovelle
