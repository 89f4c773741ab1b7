/*
 * Keeps one surface's material and shows it with three shapes cut to the collider's outline: the
 * surface itself, an overlay for a change under way, and a highlight. SetWallpaper is the way in
 * for a new material. It records the ID, runs Change, which awaits PlaceFeedback on the overlay,
 * and Show then moves the material onto the surface itself. The material in force is always
 * derived from currentID, or from defaultID while that is 0. The highlight follows
 * OnMaterialDraging, and SetSelected makes it stronger.
 */
#include "game/rooms/surfaces/EditableWallFloor.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Text.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/PolygonRenderer.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {
namespace {

using engine::Tween;

constexpr float fillSeconds = 0.6f;
/// The "_AppearAmount" at which the overlay shows in full.
constexpr float fullAmount = 2.5f;
constexpr float highlightSeconds = 0.15f;
constexpr float offeredAlpha = 0.3f;
constexpr float selectedAlpha = 0.6f;

} // namespace

DESCRIBE(EditableWallFloor, Component) {
    type.Field("ID", &EditableWallFloor::id);
    type.Field("editableType", &EditableWallFloor::editableType);
    type.Field("material", &EditableWallFloor::defaultID);
    type.Field("ignoreChangeMat", &EditableWallFloor::ignoreChangeMat);
    type.Field("ignoreSetDefault", &EditableWallFloor::ignoreSetDefault);
    type.Field("spriteShape", &EditableWallFloor::spriteShape).Required();
    type.Field("feedbackShape", &EditableWallFloor::feedbackShape).Required();
    type.Field("selectedShape", &EditableWallFloor::selectedShape).Required();
    type.Field("placeables", &EditableWallFloor::placeables);
}

void EditableWallFloor::Validate(engine::Problems& problems) const {
    // A default ID of 0 stands for no material and passes. An ID that yields no material data is
    // reported in the same way as one of the wrong type.
    const auto material = CurrentWallpaper();
    if (defaultID != 0 && (!material || material->MaterialType() != editableType)) {
        problems.Add("{} is not a material for a surface of this kind", defaultID);
    }
}

Ref<EditableWallFloor> EditableWallFloor::At(Vec2 point, FloorWallType type) {
    // Shelves are narrower than a fingertip.
    constexpr float reach = 0.3f;
    // The first hit that fits is taken, with no comparison of distances, so where two editable
    // surfaces of one kind lie within reach, the order of the hits decides.
    for (const auto hit : engine::Physics::OverlapCircleAll(point, reach, {"Floor", "Walls"})) {
        const auto surface = hit->GetComponent<EditableWallFloor>();
        if (surface && surface->editableType == type && surface->IsEditable()) {
            return surface;
        }
    }
    return nullptr;
}

void EditableWallFloor::Awake() {
    // Content gives the outline once, to the collider.
    for (const auto shape : {spriteShape, feedbackShape, selectedShape}) {
        shape->SetPoints(Collision()->Points());
    }
    Show();
}

void EditableWallFloor::OnEnable() {
    OnMaterialDraging->Add(this, &EditableWallFloor::ToggleHighlights);
}

void EditableWallFloor::OnDisable() {
    OnMaterialDraging->RemoveAll(this);
    // A disabled surface no longer hears the event that would put its highlight out, so it does
    // that here.
    selectedShape->SetEnabled(false);
}

Ref<EditableRoom> EditableWallFloor::Room() const {
    return GetComponentInParent<EditableRoom>();
}

Ref<engine::PolygonCollider> EditableWallFloor::Collision() const {
    return GetComponent<engine::PolygonCollider>();
}

Ref<MaterialDecorationItemData> EditableWallFloor::CurrentWallpaper() const {
    return DecorationItemsDatabase::GetItemByID(CurrenWallpaperID()).As<MaterialDecorationItemData>();
}

bool EditableWallFloor::IsEditable() const {
    const auto manager = DecorationManager::Instance();
    // While editing is locked to one room, only that room's surfaces qualify, whoever owns it.
    // Otherwise the room's layout has to belong to the player.
    return !ignoreChangeMat && (manager->IsEditLockedRoom() ? Room() == manager->LockedEditableRoom()
                                                            : Room()->LayoutConfig()->BelongsToPlayer());
}

void EditableWallFloor::SetWallpaper(Ref<MaterialDecorationItemData> material, bool feedback, Vec2 hitPoint,
                                     bool ignorePrev) {
    if (ignoreChangeMat || !material) {
        return;
    }
    if (material->MaterialType() != editableType) {
        Log::Error("Tried assigning material to {0} that's not {0} type",
                   engine::ToLower(engine::EnumName(editableType)));
        return;
    }
    // Read before currentID changes, because CurrentWallpaper works from that field and would then
    // give the new material.
    const auto previous = CurrentWallpaper();
    // A fill that is still spreading ends at once.
    Show();
    currentID = material->ID();
    // With feedback the surface keeps its old material under the overlay, since Show ran before
    // the ID changed. Change calls Show again at its end.
    if (feedback) {
        fill = Spawn(Change(hitPoint));
    } else {
        Show();
    }
    // During loading the surface only takes on the look: nothing is written back to the layout,
    // and RemoveItem is not called for the previous material.
    if (Room()->LayoutConfig()->IsLoading()) {
        return;
    }
    SaveCurrentWallpaper();
    if (!ignorePrev) {
        Room()->RemoveItem(nullptr, previous, true);
    }
}

void EditableWallFloor::SetupDefault() {
    if (!ignoreSetDefault) {
        // Turns the implied default into a chosen material: with currentID 0 and defaultID 12,
        // currentID becomes 12 and is saved, unless the layout is loading. The previous material
        // is the same one, so it must not go to RemoveItem.
        SetWallpaper(CurrentWallpaper(), false, Vec2(0), true);
    }
}

void EditableWallFloor::ShowDefault() {
    currentID = 0;
    Show();
}

void EditableWallFloor::SaveCurrentWallpaper() {
    if (CurrentWallpaper()) {
        Room()->LayoutConfig()->SaveWallpaper(id, CurrenWallpaperID(), editableType);
    }
}

void EditableWallFloor::Show() {
    // The routine and its tween are both stopped before the overlay is hidden, so that neither
    // goes on changing it.
    fill.Stop();
    Tween::CancelAll(feedbackShape);
    feedbackShape->SetEnabled(false);
    const auto material = CurrentWallpaper();
    spriteShape->SetEnabled(bool(material));
    spriteShape->SetPicture(material ? material->MaterialShape() : nullptr);
}

Task<> EditableWallFloor::Change(Vec2 hitPoint) {
    // The same tint as the surface, so that no jump shows when Show swaps the overlay for it. This
    // also resets the alpha that a fade has changed.
    feedbackShape->SetColor(spriteShape->GetColor());
    feedbackShape->SetPicture(CurrentWallpaper()->MaterialShape());
    feedbackShape->SetEnabled(true);
    co_await PlaceFeedback(feedbackShape, hitPoint);
    Show();
}

Task<> EditableWallFloor::PlaceFeedback(Ref<engine::PolygonRenderer> overlay, Vec2 hitPoint) {
    const engine::Bounds bounds = Collision()->WorldBounds();
    engine::Material& reveal = overlay->OwnMaterial();
    reveal.SetShader(engine::Shader::Reveal);
    // The way from the hit point to the centre, as a share of the size. With centre (2, 1), size
    // (4, 2) and a hit at (3, 1) it is (-0.25, 0); a hit in the centre gives 0.
    reveal.SetVector("_Offset_UV", engine::Vec4((bounds.Center() - hitPoint) / bounds.Size(), 0, 0));
    reveal.SetFloat("_AppearAmount", 0);
    // The tween belongs to the overlay, so Show can cancel it together with this routine, whose
    // reference the lambda uses.
    co_await Tween::Value(overlay, 0, fullAmount, fillSeconds,
                          [&reveal](float amount) { reveal.SetFloat("_AppearAmount", amount); });
}

void EditableWallFloor::ToggleHighlights(bool status, FloorWallType type) {
    if (type == editableType) {
        // Each drag starts unselected and from a clear highlight, so the next SetSelected(true)
        // counts as a change.
        isSelected = false;
        selectedShape->SetEnabled(status && IsEditable());
        selectedShape->SetColor(selectedShape->GetColor().WithAlpha(0));
        FadeHighlight(offeredAlpha);
    }
}

void EditableWallFloor::SetSelected(bool selected) {
    // Fades only when the state changes, so repeated calls during a hover do not restart the
    // tween.
    if (std::exchange(isSelected, selected) != selected) {
        FadeHighlight(selected ? selectedAlpha : offeredAlpha);
    }
}

void EditableWallFloor::FadeHighlight(float alpha) {
    Tween::CancelAll(selectedShape);
    Tween::Fade(selectedShape, alpha, highlightSeconds);
}

} // namespace trovelle
