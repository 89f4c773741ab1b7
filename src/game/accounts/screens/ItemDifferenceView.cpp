#include "game/accounts/screens/ItemDifferenceView.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/accounts/cloud/LocalData.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(ItemDifferenceView, Component) {
    type.Field("icon", &ItemDifferenceView::icon).Required();
    type.Field("differenceValue", &ItemDifferenceView::differenceValue).Required();
}

void ItemDifferenceView::Fill(Ref<Node> parent, Ref<ItemDifferenceView> row,
                              const std::vector<CloudItemsData>& items) {
    parent->DestroyChildren();
    for (const CloudItemsData& item : items) {
        const auto view = engine::Instantiate(row, parent);
        view->icon->SetPicture(engine::Assets::Load<engine::Picture>(item.icon));
        view->differenceValue->SetText(fmt::format("x{} {}", item.value, Localization::Get(item.verbalisID)));
    }
}

} // namespace trovelle
