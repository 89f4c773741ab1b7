#include "game/house/panel/RoomFraming.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Rect.hpp"
#include "game/house/places/RoomEditLimits.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

using engine::Bounds;

constexpr float roomSeconds = 0.5f;
constexpr float itemSeconds = 0.4f;
// In world units.
constexpr float roomMargin = 0.25f;
constexpr float itemMargin = 0.15f;
constexpr float leastMove = 0.05f;

Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

Bounds BoundsOf(const EditableRoom& room) {
    const Vec2 centre = room.RoomCenterPos();
    Bounds all{centre, centre};
    for (const auto surface : room.Colliders()->GetComponentsInChildren<engine::PolygonCollider>()) {
        // The items hang under the surfaces, and must not stretch the room.
        if (surface->GetNode().Parent() == room.Colliders()) {
            all = {glm::min(all.min, surface->WorldBounds().min),
                   glm::max(all.max, surface->WorldBounds().max)};
        }
    }
    return all;
}

Bounds FreeView(float covered) {
    Bounds view = engine::Camera::Main()->VisibleBounds();
    view.min.y += view.Size().y * covered;
    return view;
}

/// The shift of the view nearest to the wanted one after which, on each axis, the smaller of the view and the
/// subject lies within the larger.
Vec2 ShiftToFit(const Bounds& view, const Bounds& subject, Vec2 wanted) {
    const Vec2 alignLow = subject.min - view.min;
    const Vec2 alignHigh = subject.max - view.max;
    return glm::clamp(wanted, glm::min(alignLow, alignHigh), glm::max(alignLow, alignHigh));
}

} // namespace

DESCRIBE(RoomFraming, Component) {
    type.Field("tray", &RoomFraming::tray).Required();
}

void RoomFraming::Awake() {
    // The screen is made before it frames its room, while the view is still the player's.
    const auto camera = MirelGameManager::CameraController();
    viewBefore = Vec2(camera->Position());
    zoomBefore = camera->CurrentCamera()->OrthographicSize();
    playersBefore = camera->IsPlayersView();
}

void RoomFraming::GiveBackView() {
    // Out of decorating the room would stay as small as the tray made it, and what stands beside it would
    // come into view under the HUD's buttons, which keep clear of it only in the player's own view. A view
    // that the player chose stays theirs, so that nobody in it is sent elsewhere for standing half out of it.
    const auto camera = MirelGameManager::CameraController();
    if (zoomBefore > 0) {
        camera->ReturnTo({viewBefore, zoomBefore, playersBefore}, roomSeconds);
    }
}

float RoomFraming::Covered() const {
    if (isTrayAside) {
        return 0;
    }
    // Not its bounds on the screen: it is sliding back in when an item has just been dropped.
    const float pixels =
        (tray->At().y + tray->Height()) * tray->GetComponentInParent<engine::Canvas>()->ScaleFactor();
    return (engine::Screen::SafeArea().min.y + pixels) /
           static_cast<float>(engine::Camera::Main()->PixelSize().y);
}

void RoomFraming::ShowRoom(const EditableRoom& room) {
    const Bounds bounds = Grown(BoundsOf(room), roomMargin);
    const float covered = Covered();
    const CameraLimit& limit = room.RoomLimits()->Limit();
    const float zoom = engine::Clamp(bounds.Size().y / (1 - covered) / 2, limit.minZoom, limit.maxZoom);
    // When it cannot all show, the floor's front corner matters more than the top of the walls.
    const float spare = std::max(0.0f, 2 * zoom * (1 - covered) - bounds.Size().y);
    const float trayTop = bounds.min.y - spare / 2;
    const auto camera = MirelGameManager::CameraController();
    camera->SmoothZoomTo(zoom, roomSeconds);
    camera->Focus({bounds.Center().x, trayTop + zoom * (1 - 2 * covered)}, roomSeconds);
}

void RoomFraming::ShowItem(const PlaceableDecorationItemController& item) {
    const Bounds view = FreeView(Covered());
    Vec2 shift = ShiftToFit(view, Grown(BoundsOf(*item.CurrentRoom()), roomMargin), Vec2(0));
    const Vec2 foot = item.GetNode().Position();
    const Vec2 middle = item.Collider()->WorldBounds().Center();
    shift = ShiftToFit(view, Grown({glm::min(foot, middle), glm::max(foot, middle)}, itemMargin), shift);
    if (glm::length(shift) > leastMove) {
        const auto camera = MirelGameManager::CameraController();
        camera->Focus(Vec2(camera->Position()) + shift, itemSeconds);
    }
}

void RoomFraming::OnTrayResized() {
    const float before = std::exchange(coveredBefore, Covered());
    const auto room = DecorationManager::Instance()->CurrentRoom();
    if (!room || before == 0 || coveredBefore <= before) {
        return;
    }
    const Bounds bounds = BoundsOf(*room);
    const auto showsAll = [&](float covered) {
        const Bounds view = Grown(FreeView(covered), leastMove);
        return view.Contains(bounds.min) && view.Contains(bounds.max);
    };
    if (showsAll(before) && !showsAll(coveredBefore)) {
        ShowRoom(*room);
    }
}

} // namespace trovelle
