#pragma once

#include <memory>
#include <string>

#include "engine/animation/StateBehaviour.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class AnimatorController;
struct FrameHook;

/// Plays a controller's states on its node and on the nodes below it.
///
/// What is asked of it shows before this frame is drawn. Once a clip has ended its fields are left alone.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// On the first layer that has the state. Asking for the state that it is already in changes nothing.
    void Play(std::string_view state);
    /// Always starts anew, from this share of the clip.
    void PlayFrom(std::string_view state, float normalizedTime);
    bool HasState(std::string_view state) const;

    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Does nothing for a layer that the controller lacks.
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// A state that was just asked for counts already.
    std::string CurrentState(int layer = 0) const;
    /// How often the current state has run through: above 1 it has ended or looped.
    float NormalizedTime(int layer = 0) const;
    /// Until the first layer's present state has run through once or was left.
    Wait Finished();

    /// This animator's own copies of the behaviours of its states.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (StateBehaviour* behaviour : Behaviours()) {
            if (auto* match = dynamic_cast<T*>(behaviour)) {
                found.push_back(match);
            }
        }
        return found;
    }

    Ref<AnimatorController> Controller() const;
    /// Otherwise deactivating the node sends it back to its first states and clears its parameters.
    void SetKeepStateWhenInactive(bool keep) { keepStateWhenInactive = keep; }
    /// Looks its nodes up again, after some were added or replaced.
    void Rebind();
    /// The frame loop does this. With 0 it shows at once what was just asked for.
    void Advance(float seconds);

    void Validate(Problems& problems) const override;

private:
    struct Playback;

    static void AdvanceAll();
    static void ShowLateRequests();
    static const FrameHook advanceHook;
    static const FrameHook lateHook;

    void OnEnable() override;
    void OnDisable() override;
    Playback& GetPlayback() const;
    std::vector<StateBehaviour*> Behaviours() const;

    Ref<AnimatorController> controller;
    float speed = 1;
    bool keepStateWhenInactive = false;
    bool realTime = false;
    // Made on first use, since other components talk to an animator before it has woken.
    mutable std::shared_ptr<Playback> playback;

    DESCRIBED(Animator);
};

} // namespace engine
