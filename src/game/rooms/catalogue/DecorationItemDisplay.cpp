/*
 * Shows one picture in a cell and lets callers tint it, change its material or shrink it away;
 * LoadItemIcon goes through ChangeIconSprite, which undoes the shrinking.
 */
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"

namespace trovelle {

DESCRIBE(DecorationItemDisplay, Component) {
    type.Field("image", &DecorationItemDisplay::image).Required();
}

void DecorationItemDisplay::LoadItemIcon(Ref<DecorationItemData> itemData) {
    ChangeIconSprite(itemData ? itemData->Icon() : nullptr);
}

void DecorationItemDisplay::ChangeIconSprite(Ref<engine::Picture> sprite) {
    // A shrink begun by HideIcon may still be running and would go on to hide the new picture, so
    // it is cancelled before the scale is put back to 1.
    engine::Tween::CancelAll(image->GetNode());
    image->GetNode().SetLocalScale(Vec3(1));
    image->SetPicture(sprite);
    image->SetActive(bool(sprite));
}

void DecorationItemDisplay::ChangeColor(Color color) {
    image->SetColor(color);
}

void DecorationItemDisplay::ChangeMaterial(Ref<engine::Material> material) {
    image->SetMaterial(material);
}

void DecorationItemDisplay::HideIcon(float duration) {
    // Ends at scale 0 with the image still active.
    engine::Tween::Scale(image->GetNode(), Vec3(0), duration).Eased(engine::Ease::InBack);
}

} // namespace trovelle
