/*
 * Keeps two pools by tag, one of particle systems and one of timed nodes, and makes a new instance
 * when the pool has none to reuse. Particle requests go through GenerateNewParticle when needed
 * and end in PlayAt, while PlaceBDF pairs each node with a routine that switches it off. Both
 * pools share Create and PlaceFor, so the template's layer decides parent and coordinates alike.
 * Instances stay in their pool after use.
 */
#include "game/presentation/particles/ParticlesManager.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Search.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/presentation/camera/WorldPoint.hpp"

namespace trovelle {

using engine::ParticleSystem;

namespace {
// The node is checked after the wait because it may have been destroyed in the meantime.
Task<> SwitchOffAfter(Ref<Node> node, float seconds) {
    co_await engine::Seconds(seconds);
    if (node) {
        node->SetActive(false);
    }
}

bool IsOverScreens(const Node& effect) {
    return effect.Layer() == "UI";
}
} // namespace

DESCRIBE(ParticleGameObject, Component) {
    type.Field("lifeTime", &ParticleGameObject::lifeTime);
}

DESCRIBE(ParticlesManager, Component) {
    type.Field("overlay", &ParticlesManager::overlay).Required();
}

Vec2 ParticlesManager::PlaceFor(const Node& effect, Vec2 position) const {
    return IsOverScreens(effect) ? CanvasPointOf(*overlay, position) : position;
}

Ref<Node> ParticlesManager::Create(Ref<Node> original, Vec2 position) {
    const Ref<Node> parent = IsOverScreens(*original) ? overlay : GetNode();
    return engine::Instantiate(original, parent, Vec3(PlaceFor(*original, position), 0));
}

// Stopping first lets a system that is still playing start again at the new place.
void ParticlesManager::PlayAt(ParticleSystem& system, Vec2 position) const {
    system.Stop();
    system.GetNode().SetPosition(PlaceFor(system.GetNode(), position));
    system.Play();
}

Ref<ParticleSystem> ParticlesManager::GenerateNewParticle(const std::string& tag) {
    const auto original = engine::Assets::Load<ParticleSystem>("effects/particles/" + tag);
    if (!original) {
        Log::Info("PARTICLE DONT EXIST");
        return nullptr;
    }
    // New instances go to the end, so the front one, which PlayParticleInPos restarts, stays the
    // same. The zero position is provisional: callers follow with PlayAt.
    return particlesDiccionary[tag].emplace_back(
        Create(original->GetNode(), Vec2(0))->GetComponent<ParticleSystem>());
}

Ref<ParticleSystem> ParticlesManager::PlayParticleNotPlaying(const std::string& tag, Vec2 position) {
    // With two systems of the tag still playing, a third call adds a third; once one has finished,
    // it is reused.
    auto system =
        engine::FirstOrEmpty(particlesDiccionary[tag], [](auto each) { return !each->IsPlaying(); });
    if (!system) {
        system = GenerateNewParticle(tag);
    }
    if (system) {
        PlayAt(*system, position);
    }
    return system;
}

void ParticlesManager::PlayParticleInPos(const std::string& tag, Vec2 position) {
    // The reference stays valid while GenerateNewParticle appends, since it looks up the same map
    // entry.
    const auto& systems = particlesDiccionary[tag];
    if (const auto system = systems.empty() ? GenerateNewParticle(tag) : systems.front()) {
        PlayAt(*system, position);
    }
}

void ParticlesManager::StopParticle(const std::string& tag) {
    Log::Info("TRY TO STOP PARTICLE");
    for (const auto& system : particlesDiccionary[tag]) {
        // Clearing also removes the particles in the air, unlike DesactiveAll.
        system->Clear();
        system->Stop();
    }
}

void ParticlesManager::DesactiveAll() {
    for (const auto& [tag, systems] : particlesDiccionary) {
        for (const auto& system : systems) {
            system->Stop();
        }
    }
}

Ref<Node> ParticlesManager::PlaceBDF(const std::string& tag, Vec2 position, float scale) {
    const auto original = engine::Assets::Load<Node>("effects/timed/" + tag);
    if (!original) {
        Log::Info("Dont contains particle with tag {}", tag);
        return nullptr;
    }
    auto& effects = BFD_Diccionary[tag];
    // An inactive node counts as free, whether its routine or other code switched it off. Entries
    // whose node is gone are passed over.
    TimedEffect* effect = engine::FirstOrNull(
        effects, [](const TimedEffect& each) { return each.node && !each.node->ActiveInHierarchy(); });
    if (!effect) {
        effect = &effects.emplace_back(TimedEffect{Create(original, position)});
    }
    // One that was switched off early must not have its next showing cut short.
    effect->expiry.Stop();
    const Ref<Node> node = effect->node;
    if (const auto timing = node->GetComponent<ParticleGameObject>(); timing && timing->lifeTime > 0) {
        effect->expiry = Spawn(SwitchOffAfter(node, timing->lifeTime));
    }
    node->SetPosition(PlaceFor(*node, position));
    node->SetLocalScale(Vec3(scale));
    // Activated last, so that a reused node appears at its new place and scale.
    node->SetActive(true);
    return node;
}

} // namespace trovelle
