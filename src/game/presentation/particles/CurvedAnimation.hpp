#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
} // namespace engine

namespace trovelle {

/// Flies its image from one point of a canvas to another, on a curve that swings out by chance.
class CurvedAnimation : public Component {
public:
    Event<Ref<CurvedAnimation>> AnimationEnd;
    /// After AnimationEnd, and after an interruption.
    Event<Ref<CurvedAnimation>> AnimationReset;
    /// Called once, on arrival.
    Callback<> endCall;

    Ref<engine::Image> mRenderer() const;
    /// Replaces a running flight, whose events are then not raised.
    void Play(Vec2 start, Vec2 target);
    /// The layer only counts with a Canvas on the node.
    void PlayOnLayer(Vec2 start, Vec2 target, const std::string& layerName);
    void Interrupt();
    /// Ends a running flight at once where it was going, as if it had arrived.
    void Land();

private:
    Task<> Flying(Vec2 start, Vec2 target);
    void Arrive();

    Vec2 landing{0};
    bool flying = false;

    /// The share of the way for each fixed step.
    float speed = 0.04f;

    DESCRIBED(CurvedAnimation);
};

} // namespace trovelle
