#pragma once

#include <map>

#include "game/Common.hpp"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace trovelle {

/// On the root of a timed effect's template, says how long it stays.
class ParticleGameObject : public Component {
public:
    /// In seconds. At 0 it stays until something else switches it off.
    float lifeTime = 0;

    DESCRIBED(ParticleGameObject);
};

/// Shows effects in the world, and keeps them for the next time. A tag names a template: a particle system in
/// content/effects/particles/, or a timed effect in content/effects/timed/. Positions are in
/// the world (see WorldPointOf). A template on the layer "UI" is in canvas units and shows over the screens.
class ParticlesManager : public Component {
public:
    /// Plays beside those of the tag that are still playing. Empty for an unknown tag.
    Ref<engine::ParticleSystem> PlayParticleNotPlaying(const std::string& tag, Vec2 position);
    /// Restarts the tag's first effect.
    void PlayParticleInPos(const std::string& tag, Vec2 position);
    void StopParticle(const std::string& tag);
    /// Stops all particle effects; the particles in the air finish their lives.
    void DesactiveAll();

    /// Shows a timed effect, for the caller to fill. Empty for an unknown tag.
    Ref<Node> PlaceBDF(const std::string& tag, Vec2 position, float scale = 1);

private:
    struct TimedEffect {
        Ref<Node> node;
        engine::Routine expiry;
    };

    Ref<engine::ParticleSystem> GenerateNewParticle(const std::string& tag);
    Ref<Node> Create(Ref<Node> original, Vec2 position);
    Vec2 PlaceFor(const Node& effect, Vec2 position) const;
    void PlayAt(engine::ParticleSystem& system, Vec2 position) const;

    /// A canvas above the screens.
    Ref<Node> overlay;
    std::map<std::string, std::vector<Ref<engine::ParticleSystem>>> particlesDiccionary;
    std::map<std::string, std::vector<TimedEffect>> BFD_Diccionary;

    DESCRIBED(ParticlesManager);
};

} // namespace trovelle
