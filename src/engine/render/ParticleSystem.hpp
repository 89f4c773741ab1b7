#pragma once

#include <vector>

#include "engine/render/Drawable.hpp"
#include "engine/render/Picture.hpp"

namespace engine {

/// Throws small pictures, which move with its node. Each particle's path is worked out from its age when it
/// is drawn, so an unseen effect costs nothing. Play, Stop, Clear and IsPlaying include the systems below it.
class ParticleSystem : public Drawable {
public:
    /// Starts afresh, unless it is still emitting.
    void Play();
    /// Emits no more; the particles in the air finish their lives.
    void Stop();
    /// Removes the particles in the air.
    void Clear();
    /// Whether it is emitting, or particles may still be alive.
    bool IsPlaying() const;

    /// Tints every particle.
    void SetColor(Color value) { color = value; }
    void SetPicture(Ref<Picture> value) { pictures = {value}; }

    void Draw(Painter& painter) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    double Age() const;
    bool IsEmitting() const { return playing && Age() < emitsUntil; }
    bool IsAlive() const;
    void DrawParticle(Painter& painter, int64_t index, double birth) const;

    // A particle picks one of each list, and a value between the two ends of each Vec2 range.
    std::vector<Ref<Picture>> pictures;
    std::vector<Color> colors;
    Color color;
    bool additive = false;
    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 1;
    int burst = 0;
    float rate = 0;
    Vec2 area{0};
    Vec2 lifetime{1};
    Vec2 direction{0, 360};
    Vec2 speed{1};
    Vec2 size{0.25f};
    Vec2 rotation{0};
    Vec2 spin{0};
    Vec2 gravity{0};
    float drag = 0;
    // Evenly spaced over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};

    bool playing = false;
    double startTime = 0;
    // In seconds of Age.
    double emitsUntil = 0;
    double clearedAt = 0;
    int64_t seed = 0;

    DESCRIBED(ParticleSystem);
};

} // namespace engine
