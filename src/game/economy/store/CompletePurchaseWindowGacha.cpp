/*
 * Fills in a purchase window's currency picture, name, stock and item picture, the last on two
 * displays at once. The picture comes either ready-made through SetIconImage or from a decoration
 * through SetDecoItemDisplayInstead. Only the second also writes the name and stock; after
 * SetIconImage, ShowNameAndStock has to be called separately.
 */
#include "game/economy/store/CompletePurchaseWindowGacha.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(CompletePurchaseWindowGacha, Component) {
    type.Field("decoMainIcon", &CompletePurchaseWindowGacha::decoMainIcon).Required();
    type.Field("decoLilIcon", &CompletePurchaseWindowGacha::decoLilIcon).Required();
    type.Field("iconCurrency", &CompletePurchaseWindowGacha::iconCurrency).Required();
    type.Field("nameText", &CompletePurchaseWindowGacha::nameText).Required();
    type.Field("stockText", &CompletePurchaseWindowGacha::stockText).Required();
}

void CompletePurchaseWindowGacha::SetCurrency(Ref<engine::Picture> currency) {
    iconCurrency->SetPicture(currency);
}

void CompletePurchaseWindowGacha::SetIconImage(Ref<engine::Picture> picture) {
    decoMainIcon->ChangeIconSprite(picture);
    decoLilIcon->ChangeIconSprite(picture);
}

void CompletePurchaseWindowGacha::SetDecoItemDisplayInstead(Ref<DecorationItemData> item) {
    decoMainIcon->LoadItemIcon(item);
    decoLilIcon->LoadItemIcon(item);
    // The decoration must have inventory data, which is dereferenced here for the name and the
    // stock.
    ShowNameAndStock(*item->InventoryItemData());
}

void CompletePurchaseWindowGacha::ShowNameAndStock(const InventoryItemData& item) {
    nameText->SetText(Localization::Get(item.DataName()));
    // The amount comes first and the limit second, so 2 of at most 5 reads 2/5.
    stockText->SetText(fmt::format("{}/{}", item.GetAmount(), item.TopAmount()));
}

} // namespace trovelle
