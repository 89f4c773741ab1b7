#pragma once

#include <optional>

#include "engine/base/DateTime.hpp"
#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"
#include "game/core/save/PersistentVariable.hpp"

namespace engine {

class Collider;
class Text;
} // namespace engine

namespace trovelle {

/// The box in which Trovelle leaves a gift. The more have been claimed today, the longer the next one takes.
/// The opening tutorial keeps it hidden, and opens it once with a gift of its own.
class MirelGiftActivity : public Component, public engine::IPointerClickHandler {
public:
    NESTED_ENUM(State, Init, Waiting, Ready, Opening, Hidden, StandBy);

    /// Raised whenever the box becomes ready.
    static inline Global<Event<>> SessionReady;

    void SetReady();
    void ClaimReward();
    /// Leaves the timer and the counts alone.
    void ClaimRewardFromTutorial(int coins, int gems, std::string id);
    void FocusCamera(bool force) const;
    void CheatForceAvailable();
    Ref<engine::Collider> BoxCollider() const { return boxCollider; }
    /// What draws the box itself, without its bubble.
    Ref<Node> Box() const { return box; }

    void OnPointerClick(engine::PointerEvent& event) override;

private:
    struct CustomReward {
        int coins = 0;
        int gems = 0;
        std::string id;
    };

    void Start() override;
    void Enter(State state);
    void ShowState();
    void SortWithFurniture();
    void OnSwitchEditMode(bool editing);
    Task<> WatchTimer();
    void EvaluateIfIsReady();
    void UpdateTimer();
    /// The tutorial's claim leaves the view to the tutorial; the player's rests where it was chosen at the
    /// tap.
    Task<> ClaimRewardAsync(std::optional<CustomReward> custom, std::optional<Vec2> viewLeft = {});
    void OpenGiftScreen(const std::optional<CustomReward>& custom);
    /// Where the view rests once the box is open and the screens of its gift close.
    Vec2 ViewLeft() const;
    void SetNextTimer();

    PersistentVariable<engine::DateTime> nextReloadVar;
    PersistentVariable<int> giftClaimedTodayVar;
    PersistentVariable<int> giftClaimedTotalVar;
    PersistentVariable<engine::DateTime> lastDailyResetVar;
    Ref<Node> cameraPosition;
    std::string SFX_Tap;
    Ref<Node> box;
    /// The bubble.
    Ref<Node> information;
    Ref<Node> readyIcon;
    Ref<Node> timerInfo;
    Ref<Node> lighting;
    Ref<engine::Text> displayTimer;
    Ref<engine::Collider> boxCollider;

    State currentState = State::Init;
    bool inEditMode = false;

    DESCRIBED(MirelGiftActivity);
};

} // namespace trovelle
