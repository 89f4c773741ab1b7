#include "game/accounts/screens/ItemDifferenceView.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Text.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/accounts/cloud/LocalData.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {
namespace {

/// A summary's values are counts. A cloud copy's are whatever its server sent, and a label of megabytes would
/// take gigabytes to lay out, so a row shows no more than a count could need.
constexpr std::size_t shownValueBytes = 24;

} // namespace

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
        view->differenceValue->SetOutsideText(fmt::format(
            "x{} {}", engine::Shortened(item.value, shownValueBytes), Localization::Get(item.verbalisID)));
    }
}

} // namespace trovelle
