#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/animation/AnimatorController.hpp"

namespace engine {

class Animator;
class Pose;

/// The triggers and bools that are set on one animator.
struct AnimatorParameters {
    std::set<std::string, std::less<>> triggers;
    std::set<std::string, std::less<>> bools;
};

/// What one step of an animator comes to, gathered over its layers.
struct AnimatorStep {
    bool poseChanged = false;
    std::optional<float> blendSeconds;
    std::vector<std::string> usedTriggers;
    /// Behaviours and clip events. They wait until the pose is written, and may then do anything.
    std::vector<std::function<void(Animator&)>> calls;
};

/// Where one animator is in one layer of its controller.
class LayerPlayer {
public:
    LayerPlayer(const AnimatorController& controller, int index);

    const AnimatorState* FindState(std::string_view name) const;
    /// Takes effect in the next Advance.
    void Request(std::string_view name, float normalizedTime);
    bool HasRequest() const { return request.has_value(); }
    /// Back to before its first state, telling no behaviour.
    void Reset();

    const std::string& StateName() const { return request ? request->name : stateName; }
    float NormalizedTime() const;
    float Weight() const { return weight; }
    void SetWeight(float value);
    void CollectBehaviours(std::vector<StateBehaviour*>& all) const;

    void Advance(float seconds, const AnimatorParameters& parameters, AnimatorStep& step);
    void AddTo(Pose& pose) const;

private:
    struct Entry {
        std::string name;
        float normalizedTime = 0;
    };

    std::optional<Entry> FindTransition(const Transitions& transitions, const AnimatorParameters& parameters,
                                        AnimatorStep& step) const;
    void Enter(const Entry& entry, AnimatorStep& step);
    void Run(float seconds, AnimatorStep& step);
    void QueueEvents(double from, double to, AnimatorStep& step) const;
    void QueueBehaviours(void (StateBehaviour::*hook)(Animator&), AnimatorStep& step);
    float Length() const;

    const AnimatorLayer* layer;
    bool isFirst;
    float defaultBlend;
    float weight;
    bool weightChanged = false;
    std::map<std::string, std::vector<std::shared_ptr<StateBehaviour>>> behaviours;

    std::optional<Entry> request;
    std::string stateName;
    const AnimatorState* state = nullptr;
    /// Seconds in the state, counting on past the clip's end.
    double time = 0;
    const AnimationClip* shownClip = nullptr;
    float shownTime = 0;
};

} // namespace engine
