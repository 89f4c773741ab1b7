#pragma once

#include <optional>
#include <unordered_map>

#include "engine/animation/Track.hpp"

namespace engine {

class AnimationClip;

/// The fields that one animator's clips have reached. It mixes clips and writes the result into them.
///
/// A field that no clip moves any more goes back, once, to the value that it had at first.
class Pose {
public:
    explicit Pose(Node& root) : root(root) {}

    /// Lays the clip over those added since the last Apply.
    void Add(const AnimationClip& clip, float time, float weight);
    /// With a share below 1, numbers come only that far from where they were at StartBlend.
    void Apply(float share);
    void StartBlend();
    /// Forgets which objects the tracks lead to.
    void Rebind() { bindings.clear(); }

private:
    template <class Value>
    struct Channel {
        Ref<Object> object;
        void* address = nullptr;
        Value rest{};
        Value blendStart{};
        std::optional<Value> wanted = {};
        bool moved = false;
    };

    static constexpr int unbound = -1;

    const std::vector<int>& BindingOf(const AnimationClip& clip);
    void Bind(const Track& track, std::vector<int>& binding);
    void ApplyNumbers(float share, std::vector<Ref<Object>>& changed);
    void ApplySteps(std::vector<Ref<Object>>& changed);

    Node& root;
    std::vector<Channel<float>> numbers;
    std::vector<Channel<SteppedValue>> steps;
    /// For each clip, the channel of every curve or list of steps, in the order of its tracks.
    std::unordered_map<const AnimationClip*, std::vector<int>> bindings;
};

} // namespace engine
