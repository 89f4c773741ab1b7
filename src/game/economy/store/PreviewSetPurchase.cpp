/*
 * Puts the given picture into its one image and then activates itself, so a later call replaces
 * the picture shown before.
 */
#include "game/economy/store/PreviewSetPurchase.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"

namespace trovelle {

DESCRIBE(PreviewSetPurchase, Component) {
    type.Field("imageIcon", &PreviewSetPurchase::imageIcon).Required();
}

void PreviewSetPurchase::Show(Ref<engine::Picture> picture) {
    imageIcon->SetPicture(picture);
    SetActive(true);
}

} // namespace trovelle
