#pragma once

#include <deque>

#include "game/Common.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

class CurvedAnimation;

NAMED_ENUM(eParticleTarget, coins, gems, storeCoins, iapStoreCoins);

/// Flies small pictures, such as coins, over the screen to a target. Origins are positions in the world.
class ParticleController : public Component {
public:
    static inline const std::string DefaultLayerName = "Default";

    /// Where a flight ends: a node, or one of the controller's own targets.
    using Target = std::variant<Ref<Node>, eParticleTarget>;

    /// How several pictures follow each other.
    struct Bunch {
        int steps = 1;
        float delay = 0.1f;
        /// When the last one arrives.
        Callback<> endCallback;
        /// When each of the others arrives.
        Callback<> intervalCallback;
        /// When each one leaves.
        Callback<> spawnCallback;
    };

    void SpawnParticle(Vec2 origin, Ref<engine::Picture> sprite, Target target, Callback<> endCallBack = {},
                       Ref<Node> particleParent = {});
    void SpawnParticleOnLayer(Vec2 origin, Ref<engine::Picture> sprite, Target target, Callback<> endCallBack,
                              bool customLayer, const std::string& customLayerName);
    void SpawnBunch(Bunch bunch, Vec2 origin, Ref<engine::Picture> sprite, Target target);
    void SpawnBunchOnRect(Bunch bunch, Vec2 origin, Ref<engine::Picture> sprite, Target target,
                          Ref<Node> parentRect);
    void TrySpawnBunchOnLayer(Bunch bunch, Vec2 origin, Ref<engine::Picture> sprite, Target target,
                              bool customLayer, const std::string& customLayerName);

    /// The point of the canvas that lies over a point of the world.
    Vec2 transformWorldToCanvas(Vec2 worldPoint) const;

private:
    struct Flight {
        Vec2 origin;
        Ref<engine::Picture> sprite;
        Target target;
        Ref<Node> parent;
        std::string layer;
    };

    void Fly(const Flight& flight, Callback<> onArrival);
    Task<> FlyBunch(Bunch bunch, Flight flight);
    void OnEnable() override;
    void OnDisable() override;
    /// A screen that opens over the flights would have them cross it: they arrive at once instead, and the
    /// rest of their bunches with them.
    void LandAll();
    Ref<Node> NodeOf(const Target& target) const;
    Ref<CurvedAnimation> TakeSprite();
    void EnqueueParticle(Ref<CurvedAnimation> sprite);

    Ref<CurvedAnimation> prefab;
    Ref<Node> CanvasRect;
    std::vector<Ref<Node>> ParticleTargets;
    std::deque<Ref<CurvedAnimation>> currencyPool;
    std::vector<Ref<CurvedAnimation>> sprites;
    /// Counts the screens that have opened, so that a bunch knows when to stop flying.
    int landings = 0;

    DESCRIBED(ParticleController);
};

} // namespace trovelle
