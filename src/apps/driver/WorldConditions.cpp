#include "apps/driver/Command.hpp"
#include "apps/driver/Target.hpp"
#include "engine/render/Camera.hpp"
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/DayNightCycleManager.hpp"

namespace driver {
namespace {

const Condition ready("ready", [](Arguments&) -> Condition::Check {
    return []() -> std::optional<std::string> {
        if (*trovelle::MirelGameManager::ReadyInitialized) {
            return std::nullopt;
        }
        return "the zone is not ready";
    };
});

const Condition light("light PHASE", [](Arguments& words) -> Condition::Check {
    return [wanted = words.Word("a phase of the day")]() -> std::optional<std::string> {
        const auto manager = trovelle::MirelGameManager::DayNightCycleManager();
        const auto* phase = manager ? manager->CurrentPhase() : nullptr;
        if (phase && phase->PhaseName == wanted) {
            return std::nullopt;
        }
        return phase ? "it is " + phase->PhaseName : "nothing lights the world";
    };
});

// The moment a player takes in the view that the game chose: what still steps or slides about after it shows.
const Condition settled("settled", [](Arguments&) -> Condition::Check {
    return []() -> std::optional<std::string> {
        const auto camera = trovelle::MirelGameManager::CameraController();
        if (camera && camera->IsMoving()) {
            return "the view is on its way";
        }
        return std::nullopt;
    };
});

// A visitor is judged where they stop: on the way they may pass before anyone, as anybody in a street does.
const Condition still("still TARGET", [](Arguments& words) -> Condition::Check {
    return [target = Target(words)]() -> std::optional<std::string> {
        for (const auto& node : target.Matches()) {
            const auto walker = node->GetComponentInParent<trovelle::BaseMovableCharacter>();
            if (walker && walker->IsMoving()) {
                return node->Path() + " is on the way";
            }
        }
        return std::nullopt;
    };
});

const Condition camera("camera AXIS = VALUE", [](Arguments& words) {
    const std::string axis = words.Word("x, y or zoom");
    if (axis != "x" && axis != "y" && axis != "zoom") {
        throw Failure(fmt::format("the camera has x, y and zoom, but no {}", axis));
    }
    return Condition::ReadComparison(words, [axis]() -> std::optional<std::string> {
        const auto main = engine::Camera::Main();
        if (!main) {
            return std::nullopt;
        }
        const engine::Vec3 position = main->GetNode().Position();
        return fmt::format("{:.2f}", axis == "x"   ? position.x
                                     : axis == "y" ? position.y
                                                   : main->OrthographicSize());
    });
});

// A bubble that pops or bounces to draw the eye does so by its own scale.
const Condition scale("scale TARGET = VALUE", [](Arguments& words) {
    const Target target(words);
    return Condition::ReadComparison(words, [target]() -> std::optional<std::string> {
        const auto nodes = target.Matches();
        if (nodes.empty()) {
            return std::nullopt;
        }
        return fmt::format("{:.2f}", nodes.front()->LocalScale().x);
    });
});

} // namespace
} // namespace driver
