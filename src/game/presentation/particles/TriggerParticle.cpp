#include "engine/Describe.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Lets a button or an animation restart a particle system.
class TriggerParticle : public Component {
public:
    void PlayParticle() {
        particle->Stop();
        particle->Clear();
        particle->Play();
    }

private:
    Ref<engine::ParticleSystem> particle;

    DESCRIBED(TriggerParticle);
};

DESCRIBE(TriggerParticle, Component) {
    type.Field("particle", &TriggerParticle::particle).Required();
    type.Method("PlayParticle", &TriggerParticle::PlayParticle);
}

} // namespace trovelle
