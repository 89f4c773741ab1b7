/*
 * Covers a room's walls, floors and shelves with materials, finds the surface under which an
 * object hangs, and plays the opening of a compact. The material setters all work from the list
 * that Surfaces gathers from the children of colliders. The compact's look is optional: without
 * its animator and both sets, toggling and tapping do nothing. An animated opening runs as a
 * routine that waits for the popup, then plays the animation, moves the camera and shows the
 * banner.
 */
#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "game/presentation/banners/PopUpInfoController.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/BFDPopup.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

// How long the routine waits between starting the opening animation and moving the camera.
constexpr float openingSeconds = 3.4f;
constexpr float bannerSeconds = 1.5f;

} // namespace

std::vector<Ref<EditableWallFloor>> EditableRoom::Surfaces() const {
    // A closed room's surfaces are switched off, and are its surfaces all the same.
    std::vector<Ref<EditableWallFloor>> surfaces;
    for (const auto child : colliders->Children()) {
        if (const auto surface = child->GetComponent<EditableWallFloor>()) {
            surfaces.push_back(surface);
        }
    }
    return surfaces;
}

std::vector<Ref<EditableWallFloor>> EditableRoom::Surfaces(FloorWallType type) const {
    auto surfaces = Surfaces();
    std::erase_if(surfaces, [type](auto surface) { return surface->EditableType() != type; });
    return surfaces;
}

void EditableRoom::SetMaterial(Ref<MaterialDecorationItemData> material, FloorWallType type,
                               const std::string& id) {
    // An empty material is passed over without a message, and the surface keeps what it shows.
    if (!material) {
        return;
    }
    for (const auto surface : Surfaces(type)) {
        if (surface->ID() == id) {
            surface->SetWallpaper(material);
            return;
        }
    }
    // Only walls have words of their own here; an unknown shelf is reported in the same words as a
    // floor.
    const char* what = type == FloorWallType::Wall ? "wallpaper because wall" : "floor because floor";
    Log::Error("<color=yellow>Couldn't assign {} {} doesn't exist </color>", what, id);
}

void EditableRoom::SetWallpaper(Ref<MaterialDecorationItemData> wallpaperData, const std::string& wallID) {
    SetMaterial(wallpaperData, FloorWallType::Wall, wallID);
}

void EditableRoom::SetFloor(Ref<MaterialDecorationItemData> floorData, const std::string& floorID) {
    SetMaterial(floorData, FloorWallType::Floor, floorID);
}

void EditableRoom::SetShelve(Ref<MaterialDecorationItemData> floorData, const std::string& shelveID) {
    SetMaterial(floorData, FloorWallType::Shelves, shelveID);
}

void EditableRoom::SetAnyMaterial(Ref<MaterialDecorationItemData> matData, FloorWallType type) {
    for (const auto surface : Surfaces(type)) {
        // Surfaces that already show the material are skipped, so repeated calls cover one after
        // another: with two of three walls done, the next call does the third, and a further one
        // changes nothing.
        if (surface->CurrentWallpaper() != matData) {
            surface->SetWallpaper(matData);
            return;
        }
    }
}

void EditableRoom::SetWallpaperAll(Ref<MaterialDecorationItemData> wallpaperData) {
    SetAnyMaterial(wallpaperData, FloorWallType::Wall);
}

void EditableRoom::SetPlaceableParent(Ref<Node> placeable, PlaceableType type) {
    // The room's own node is the fallback when no surface qualifies.
    Ref<Node> parent = GetNode();
    float leastDistance = std::numeric_limits<float>::max();
    for (const auto surface : Surfaces()) {
        const bool isWall = surface->EditableType() == FloorWallType::Wall;
        const float distance = surface->Collision()->DistanceTo(placeable->Position());
        // Wall items go only to walls, everything else to floors and shelves alike. The nearest
        // surface with a node for items wins, and at equal distance the earlier one.
        if (isWall == (type == PlaceableType::Wall) && surface->Pleaceables() && distance < leastDistance) {
            parent = surface->Pleaceables();
            leastDistance = distance;
        }
    }
    // A town plot may hang its items under itself without this being reported.
    if (parent == &GetNode() && !isWorldGrid) {
        const Vec3 at = placeable->Position();
        Log::Info("FAIL TO DETECT PLACEABLE PARENT ({:.2f}, {:.2f}, 0.00) {}", at.x, at.y, Name());
    }
    placeable->SetParent(parent);
}

bool EditableRoom::HasCompactLook() const {
    return compactAnim && closeSet && openSet;
}

void EditableRoom::ToggleOpenSet(bool flag, bool doAnimation, Ref<engine::Picture> keyIcon) {
    if (!HasCompactLook()) {
        return;
    }
    // Only an animated opening goes through the routine, and the sets are not switched here in
    // that case. Closing always takes the direct way below, even with doAnimation.
    if (flag && doAnimation) {
        StartRoutine(OpenBFDEnumerator(keyIcon));
        return;
    }
    Log::Info("after BFD enum");
    // Without animation the animator is switched off, so that it does not go on driving the look
    // while the sets are switched by hand.
    compactAnim->SetEnabled(doAnimation);
    closeSet->SetActive(!flag);
    openSet->SetActive(flag);
}

void EditableRoom::PlayCompactState(std::string_view state) {
    if (HasCompactLook()) {
        // ToggleOpenSet may have left the animator off, so it has to be on before a state can
        // play. Each call starts the state from its beginning, so a second tap restarts the first.
        compactAnim->SetEnabled(true);
        compactAnim->PlayFrom(state, 0);
    }
}

void EditableRoom::ClosedTap() {
    PlayCompactState("CompactTap");
}

void EditableRoom::SetCompactReadyOpen() {
    PlayCompactState("CompactReadyOpen");
}

Task<> EditableRoom::OpenBFDEnumerator(Ref<engine::Picture> icon) {
    Log::Info("OPEN BFD Enum");
    const auto popup =
        MirelGameManager::MainHud()->CallModalPopupWithName("KeyOpenCompactBFDPopup", true).As<BFDPopup>();
    if (popup && icon) {
        popup->SetKeyIconCompact(icon);
    }
    // The compact must not open behind a popup that is still playing. If there is no popup the
    // wait ends at once, and the room opens all the same.
    co_await engine::Until([popup] { return !popup || popup->OpenAnimationEnded(); });
    PlayCompactState("CompactOpen");
    co_await engine::Seconds(openingSeconds);
    // Aims beside and above the room's origin rather than at it.
    MirelGameManager::CameraController()->Focus(GetNode().Position() + Vec3(1, 3, 0), 0.35f);
    MirelGameManager::MainHud()->PopUpInfo()->Show("New_Compact", {}, true, bannerSeconds);
}

} // namespace trovelle
