/*
 * Pulls a resting camera towards a place and raises the place's id when the rest begins near
 * enough. Update decides in each frame whether the camera is free, and SnapToTarget moves it one
 * step; isSnapping marks one unbroken pull, so a visit is announced at most once in it. Enabled
 * places keep themselves in a shared list, and DrawsTo foretells the same pull for a view that is
 * only planned.
 */
#include "game/house/places/SnapToRoom.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Time.hpp"
#include "game/presentation/camera/CameraBoundsProvider.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/EventsManager.hpp"

namespace trovelle {

namespace {

Global<std::vector<Ref<SnapToRoom>>> pulling;

constexpr float restingSpeed = 1e-5f;
constexpr float arrivalDistance = 0.005f;

// The view's centre can never reach a place near the edge of the zone, which must still count as visited.
Vec2 WithinReach(const CameraController& camera, Vec2 point, Vec2 halfView) {
    const auto provider = camera.BoundsProvider();
    if (!provider) {
        return point;
    }
    const engine::Bounds limits = provider->Bounds();
    // How far the centre may stray from the zone's middle. In a zone 20 wide, a view 12 wide gives
    // 10 - 6 = 4 either way; a view wider than the zone gives 0, which holds the centre in the
    // middle.
    const Vec2 slack = glm::max(limits.Size() / 2.0f - halfView, Vec2(0));
    return glm::clamp(point, limits.Center() - slack, limits.Center() + slack);
}

Vec2 WithinReach(const CameraController& camera, Vec2 point) {
    return WithinReach(camera, point, camera.CameraBrain()->VisibleBounds().Size() / 2.0f);
}

} // namespace

DESCRIBE(SnapToRoom, Component) {
    type.Field("target", &SnapToRoom::target);
    type.Field("snapSpeed", &SnapToRoom::snapSpeed);
    type.Field("innerSnapRadius", &SnapToRoom::innerSnapRadius);
    type.Field("outerSnapRadius", &SnapToRoom::outerSnapRadius);
    type.Field("snapThreshold", &SnapToRoom::snapThreshold);
    type.Field("isSnapToRoomActive", &SnapToRoom::isSnapToRoomActive);
}

int SnapToRoom::GetHouseID(const std::string& name) {
    // Without an underscore, find gives npos and the whole name is parsed.
    const auto id = engine::ParseInt(name.substr(0, name.find('_')));
    if (!id) {
        Log::Warning("Failed to extract house ID from name: {}", name);
    }
    return id.value_or(-1);
}

const std::vector<Ref<SnapToRoom>>& SnapToRoom::Enabled() {
    return *pulling;
}

void SnapToRoom::OnEnable() {
    pulling->push_back(this);
}

void SnapToRoom::OnDisable() {
    std::erase(*pulling, this);
}

void SnapToRoom::Awake() {
    houseId = GetHouseID(Name());
    if (const auto events = EventsManager::Instance()) {
        events->OnItemSelected.Add(this, &SnapToRoom::StopGravity);
        events->OnItemDeselected.Add(this, &SnapToRoom::ResumeGravity);
    }
}

Vec3 SnapToRoom::TargetPosition() const {
    return target ? target->Position() : GetNode().Position();
}

std::optional<Vec2> SnapToRoom::DrawsTo(Vec2 centre, Vec2 halfView) const {
    const auto camera = MirelGameManager::CameraController();
    if (!camera || !isSnapToRoomActive || !IsActiveAndEnabled()) {
        return std::nullopt;
    }
    // Uses the planned view's size, not the present one, because the reachable point changes with
    // zoom.
    const Vec2 to = WithinReach(*camera, TargetPosition(), halfView);
    return glm::distance(centre, to) < outerSnapRadius ? std::optional(to) : std::nullopt;
}

void SnapToRoom::Update() {
    const auto camera = MirelGameManager::CameraController();
    if (!camera || !camera->CameraBrain() || !isSnapToRoomActive) {
        return;
    }
    const bool isGamesTurn = camera->IsFocusing() || !camera->IsInteractable();
    if (isGamesTurn || engine::Input::Held() || glm::length(camera->Velocity()) >= restingSpeed) {
        // Ending the pull here makes the next rest a new one, which can announce the visit again.
        isSnapping = false;
    } else {
        SnapToTarget();
    }
}

void SnapToRoom::SnapToTarget() {
    CameraController& camera = *MirelGameManager::CameraController();
    const Vec2 from = camera.Position();
    const Vec2 to = WithinReach(camera, TargetPosition());
    const float distance = glm::distance(from, to);
    if (distance >= outerSnapRadius) {
        isSnapping = false;
        return;
    }
    if (!isSnapping) {
        // Judged only as the pull begins. With the default radii the limit is 2 + 0.5 = 2.5: a
        // rest at 2 is a visit, while one at 4 is drawn in at half speed and stays unannounced
        // even after it arrives.
        BeginPull(distance < innerSnapRadius + snapThreshold);
    }
    // Once there it lets go, or it would undo whoever else sets the camera's position.
    if (distance > arrivalDistance) {
        // Covers a share of what remains, so the pull slows as it nears: speed 5 and a frame of
        // 0.02 s give a tenth. The clamp keeps a long frame from overshooting.
        camera.SetPosition(glm::mix(from, to, engine::Clamp01(currentSpeed * engine::Time::Delta())));
    }
}

void SnapToRoom::BeginPull(bool isVisit) {
    isSnapping = true;
    currentSpeed = isVisit ? snapSpeed : snapSpeed / 2;
    if (isVisit && houseId == -1) {
        Log::Info("ERROR at naming house!");
    } else if (isVisit) {
        OnPlayerVisit->Raise(houseId);
    }
}

} // namespace trovelle
