/*
 * Extends the store cell with a second picture: SetIcon passes the closed one to the base and
 * keeps the open one, which OpenPreview hands to the StoreSets above it.
 */
#include "game/economy/store/SetStoreItem.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "game/economy/store/StoreSets.hpp"

namespace trovelle {

DESCRIBE(SetStoreItem, StoreItem) {
    type.Field("stars", &SetStoreItem::stars);
    type.Field("soldPurple", &SetStoreItem::soldPurple);
    type.Method("OpenPreview", &SetStoreItem::OpenPreview);
}

void SetStoreItem::SetIcon(Ref<engine::Picture> closed, Ref<engine::Picture> open) {
    StoreItem::SetIcon(closed);
    spriteSetOpen = open;
}

void SetStoreItem::OpenPreview() {
    GetComponentInParent<StoreSets>()->OpenPreviewWindow(spriteSetOpen);
}

void SetStoreItem::ShowSoldOut(bool soldOut) {
    StoreItem::ShowSoldOut(soldOut);
    // White takes the tint off again when the cell later shows an unsold set.
    icon->SetColor(soldOut ? soldPurple : Color::White());
    for (const auto& star : stars) {
        star->SetActive(!soldOut);
    }
}

} // namespace trovelle
