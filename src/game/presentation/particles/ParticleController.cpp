/*
 * Sends pooled sprites from points of the world to targets on a canvas. The spawn methods pack
 * their arguments into a Flight, which goes straight to Fly or, for a bunch, through the routine
 * FlyBunch. Fly borrows a sprite and plays it, and the sprite's AnimationEnd brings it back
 * through EnqueueParticle. A screen that opens raises the counter landings, by which waiting
 * bunches learn that they must finish at once.
 */
#include "game/presentation/particles/ParticleController.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/presentation/particles/CurvedAnimation.hpp"

namespace trovelle {

using engine::Picture;

DESCRIBE(ParticleController, Component) {
    type.Field("prefab", &ParticleController::prefab).Required();
    type.Field("CanvasRect", &ParticleController::CanvasRect).Required();
    type.Field("ParticleTargets", &ParticleController::ParticleTargets);
}

void ParticleController::SpawnParticle(Vec2 origin, Ref<Picture> sprite, Target target,
                                       Callback<> endCallBack, Ref<Node> particleParent) {
    Fly({origin, sprite, target, particleParent, DefaultLayerName}, std::move(endCallBack));
}

void ParticleController::SpawnParticleOnLayer(Vec2 origin, Ref<Picture> sprite, Target target,
                                              Callback<> endCallBack, bool customLayer,
                                              const std::string& customLayerName) {
    Fly({origin, sprite, target, {}, customLayer ? customLayerName : DefaultLayerName},
        std::move(endCallBack));
}

void ParticleController::SpawnBunch(Bunch bunch, Vec2 origin, Ref<Picture> sprite, Target target) {
    // The empty parent makes Fly fall back on CanvasRect.
    SpawnBunchOnRect(std::move(bunch), origin, sprite, target, {});
}

void ParticleController::SpawnBunchOnRect(Bunch bunch, Vec2 origin, Ref<Picture> sprite, Target target,
                                          Ref<Node> parentRect) {
    StartRoutine(FlyBunch(std::move(bunch), {origin, sprite, target, parentRect, DefaultLayerName}));
}

void ParticleController::TrySpawnBunchOnLayer(Bunch bunch, Vec2 origin, Ref<Picture> sprite, Target target,
                                              bool customLayer, const std::string& customLayerName) {
    const std::string& layer = customLayer ? customLayerName : DefaultLayerName;
    StartRoutine(FlyBunch(std::move(bunch), {origin, sprite, target, {}, layer}));
}

Vec2 ParticleController::transformWorldToCanvas(Vec2 worldPoint) const {
    return CanvasPointOf(*CanvasRect, worldPoint);
}

void ParticleController::OnEnable() {
    PopupNavigationController::OnAnyPopupOpened->Add(this, &ParticleController::LandAll);
}

void ParticleController::OnDisable() {
    // The event is global and outlives this component, so each OnEnable needs its counterpart
    // here.
    PopupNavigationController::OnAnyPopupOpened->RemoveAll(this);
}

void ParticleController::LandAll() {
    ++landings;
    // Goes through all sprites ever made; Land does nothing on those that lie inactive in the
    // pool.
    for (const auto& sprite : sprites) {
        if (sprite) {
            sprite->Land();
        }
    }
}

// Every step reports its arrival whether it flies or not, so callers can count on the callbacks.
// If a screen opens in the wait after step 2 of 5, steps 3 and 4 call intervalCallback and step 5
// endCallback, without flights or delays. With no steps nothing is called.
Task<> ParticleController::FlyBunch(Bunch bunch, Flight flight) {
    const int landed = landings;
    for (int step = 1; step <= bunch.steps; ++step) {
        Callback<> arrival = step == bunch.steps ? bunch.endCallback : bunch.intervalCallback;
        if (landings == landed) {
            Fly(flight, std::move(arrival));
        } else {
            arrival();
        }
        bunch.spawnCallback();
        // Compared again, since spawnCallback may itself have opened a screen.
        if (landings == landed) {
            co_await engine::Seconds(bunch.delay);
        }
    }
}

Ref<Node> ParticleController::NodeOf(const Target& target) const {
    if (const auto* node = std::get_if<Ref<Node>>(&target)) {
        return *node;
    }
    // The enum value is the index, so ParticleTargets must keep the order of eParticleTarget:
    // coins is entry 0, iapStoreCoins entry 3. A list that is too short makes at() throw.
    return ParticleTargets.at(static_cast<size_t>(std::get<eParticleTarget>(target)));
}

void ParticleController::Fly(const Flight& flight, Callback<> onArrival) {
    const Ref<Node> target = NodeOf(flight.target);
    const Ref<Node> parent = flight.parent ? flight.parent : CanvasRect;
    // Nothing flies without a target or under a hidden parent, and onArrival is then not called.
    if (!target || !parent->ActiveInHierarchy()) {
        return;
    }
    const Ref<CurvedAnimation> sprite = TakeSprite();
    // Must precede PlayOnLayer, which works out the flight in the space of the parent.
    sprite->GetNode().SetParent(parent, engine::Keep::LocalPose);
    sprite->endCall = std::move(onArrival);
    if (flight.sprite) {
        sprite->mRenderer()->SetPicture(flight.sprite);
    }
    sprite->PlayOnLayer(CanvasPointOf(*parent, flight.origin), CanvasPointOf(*parent, WorldPointOf(*target)),
                        flight.layer);
}

Ref<CurvedAnimation> ParticleController::TakeSprite() {
    if (currencyPool.empty()) {
        const auto sprite = engine::Instantiate(prefab, CanvasRect);
        // Added once, when the sprite is made; one from the pool still has it. The list sprites
        // also keeps it, so that LandAll can reach it in flight.
        sprite->AnimationEnd.Add(this, &ParticleController::EnqueueParticle);
        sprites.push_back(sprite);
        return sprite;
    }
    const auto sprite = currencyPool.front();
    currencyPool.pop_front();
    return sprite;
}

void ParticleController::EnqueueParticle(Ref<CurvedAnimation> sprite) {
    sprite->SetActive(false);
    // Moved back to the canvas, so that an idle sprite does not hang under a parent that may be
    // destroyed.
    sprite->GetNode().SetParent(CanvasRect, engine::Keep::LocalPose);
    currencyPool.push_back(sprite);
}

} // namespace trovelle
