#include "apps/driver/Command.hpp"
#include "apps/driver/Hand.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/hiding/Decoys.hpp"
#include "game/tasks/hiding/MissingObjectController.hpp"
#include "game/tasks/hiding/ScavengerHuntSpot.hpp"

namespace driver {
namespace {

using namespace trovelle;

constexpr float settleSeconds = 0.5f;

template <class T>
std::vector<Ref<engine::Collider>> CollidersOf() {
    std::vector<Ref<engine::Collider>> colliders;
    for (const auto thing : engine::FindAllInScene<T>()) {
        if (const auto collider = thing->template GetComponent<engine::Collider>(); collider->Enabled()) {
            colliders.push_back(collider);
        }
    }
    return colliders;
}

/// Those that can be tapped now.
std::vector<Ref<engine::Collider>> Hidden(const std::string& kind) {
    if (kind == "find") {
        return CollidersOf<MissingObjectController>();
    }
    if (kind == "decoy") {
        return CollidersOf<DecoyNormal>();
    }
    if (kind == "clue") {
        return CollidersOf<ScavengerHuntSpot>();
    }
    throw Failure(fmt::format("one can seek a find, a decoy or a clue, but no {}", kind));
}

Ref<engine::Collider> BringIntoView(Simulation& game, Arguments& words) {
    const std::string kind = words.Word("find, decoy or clue");
    if (!game.WaitUntil(10, [&] { return !Hidden(kind).empty(); })) {
        throw Failure(fmt::format("there is no {}", kind));
    }
    const auto thing = Hidden(kind).back();
    MirelGameManager::CameraController()->Focus(thing->GetNode().Position(), 0.1f);
    game.Wait(settleSeconds);
    return thing;
}

const Command spy("spy KIND", [](Simulation& game, Arguments& words) { BringIntoView(game, words); });

const Command seek("seek KIND", [](Simulation& game, Arguments& words) {
    const auto thing = BringIntoView(game, words);
    Hand(game).Tap(engine::Camera::Main()->WorldToScreen(thing->WorldBounds().Center()));
    game.Wait(settleSeconds);
});

const Command rummage("rummage", [](Simulation& game, Arguments&) {
    for (auto left = Hidden("decoy").size(); left > 0 && Hidden("find").empty(); --left) {
        Arguments next("seek decoy");
        Command::Run(game, next);
    }
});

const Condition count("count KIND = VALUE", [](Arguments& words) {
    const std::string kind = words.Word("find, decoy or clue");
    return Condition::ReadComparison(words,
                                     [kind] { return std::optional(std::to_string(Hidden(kind).size())); });
});

} // namespace
} // namespace driver
