/*
 * Turns script words such as "seek decoy" into camera moves and taps on the game's hidden things,
 * and judges whether a player could see them. The kind word picks a component type, and the
 * enabled colliders of that type are what the commands bring into view, tap, check or count. These
 * lists are read from the scene on demand and nothing is kept between commands. Moves of the view
 * are followed by a short wait, because positions on the screen are worked out from the camera as
 * it stands.
 */
#include "apps/driver/Areas.hpp"
#include "apps/driver/Command.hpp"
#include "apps/driver/Hand.hpp"
#include "apps/driver/Pan.hpp"
#include "apps/driver/Sight.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/neighbours/characters/BaseCharacterInteraction.hpp"
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"
#include "game/pickups/litter/Litter.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/hiding/Decoys.hpp"
#include "game/tasks/hiding/MissingObjectController.hpp"
#include "game/tasks/hiding/ScavengerHuntSpot.hpp"

namespace driver {
namespace {

using namespace trovelle;

constexpr float settleSeconds = 0.5f;

// A thing whose collider is switched off is left out: four decoys with one disabled give three
// colliders.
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
    if (kind == "litter") {
        return CollidersOf<Litter>();
    }
    // A misspelt kind ends here instead of passing for an empty list, so waiting for it fails on
    // the first check, before a frame passes.
    throw Failure(fmt::format("one can seek a find, a decoy, a clue or litter, but no {}", kind));
}

// Waits up to ten seconds of game time for a thing of the kind, and takes the last one listed when
// there are several.
Ref<engine::Collider> BringIntoView(Simulation& game, Arguments& words) {
    const std::string kind = words.Word("find, decoy or clue");
    if (!game.WaitUntil(10, [&] { return !Hidden(kind).empty(); })) {
        throw Failure(fmt::format("there is no {}", kind));
    }
    const auto thing = Hidden(kind).back();
    PanTo(thing->GetNode().Position(), 0.1f);
    game.Wait(settleSeconds);
    return thing;
}

const Command spy("spy KIND", [](Simulation& game, Arguments& words) { BringIntoView(game, words); });

const Command seek("seek KIND", [](Simulation& game, Arguments& words) {
    const auto thing = BringIntoView(game, words);
    // The screen point is worked out only after the view has settled; taken earlier, it would
    // belong to the old camera position.
    Hand(game).Tap(engine::Camera::Main()->WorldToScreen(thing->WorldBounds().Center()));
    game.Wait(settleSeconds);
});

const Command rummage("rummage", [](Simulation& game, Arguments&) {
    // The decoys counted at the start cap the taps. With three, a find that appears after the
    // second tap leaves the third alone; if none appears, the command still ends without a
    // failure.
    for (auto left = Hidden("decoy").size(); left > 0 && Hidden("find").empty(); --left) {
        Arguments next("seek decoy");
        Command::Run(game, next);
    }
});

/// What keeps the player from seeing the thing whole in the view where they meet it: the HUD, the screen's
/// edge, or a sprite of the world drawn over its middle. Neighbours can be led aside, passers-by walk on, and
/// the sparkle of another such thing hides nothing.
std::optional<std::string> Hidden(Simulation& game, engine::Collider& thing) {
    const auto camera = MirelGameManager::CameraController();
    const float zoom = camera->FirstZoom();
    camera->CurrentCamera()->SetOrthographicSize(zoom);
    // Where the view comes to rest: a place such as the home's room draws a view left within its pull.
    PanTo(PlayerView::RestsAt(PlayerView::Around(thing.WorldBounds()), zoom), 0.01f);
    game.Wait(settleSeconds);
    AwaitRest(game);
    if (auto cover = Sight::Hidden(thing.GetNode())) {
        return cover;
    }
    // The area is set here, since a node without one was already reported as off the screen by the
    // check above.
    const auto area = AimedArea(thing.GetNode());
    for (const Ref<Node>& over : SpritesOver(thing.GetNode(), area->Center())) {
        if (!over->GetComponentInParent<BaseCharacterInteraction>() &&
            !over->GetComponentInParent<BaseMovableCharacter>() && !over->GetComponentInParent<Litter>() &&
            !over->GetComponentInParent<MissingObjectController>() &&
            !over->GetComponentInParent<DecoyNormal>()) {
            return thing.GetNode().Path() + " lies under " + over->Path();
        }
    }
    return std::nullopt;
}

const Command survey("survey each KIND", [](Simulation& game, Arguments& words) {
    const std::string kind = words.Word("find, decoy, clue or litter");
    AwaitRest(game);
    // Judging each thing moves and zooms the camera, so the view is noted first and put back
    // before the result is reported, even when that is a failure.
    const CameraView found = ViewNow();
    const auto things = Hidden(kind);
    if (things.empty()) {
        throw Failure(fmt::format("there is no {} to survey", kind));
    }
    std::vector<std::string> hidden;
    for (const auto& thing : things) {
        if (const auto cover = Hidden(game, *thing)) {
            const Vec3 place = thing->GetNode().Position();
            hidden.push_back(fmt::format("{}, at {:.1f} {:.1f} in the world", *cover, place.x, place.y));
        }
    }
    PutBack(game, found);
    game.Wait(settleSeconds);
    if (!hidden.empty()) {
        throw Failure(
            fmt::format("{} of {} hidden:\n  {}", hidden.size(), things.size(), fmt::join(hidden, "\n  ")));
    }
    fmt::print("{} {} in sight\n", things.size(), kind);
});

const Condition count("count KIND = VALUE", [](Arguments& words) {
    const std::string kind = words.Word("find, decoy or clue");
    // The kind is captured by value because the reader can be called after this function's local
    // is gone; each call counts afresh.
    return Condition::ReadComparison(words,
                                     [kind] { return std::optional(std::to_string(Hidden(kind).size())); });
});

} // namespace
} // namespace driver
