#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace trovelle {

struct CloudItemsData;

/// One row of a save's summary.
class ItemDifferenceView : public Component {
public:
    /// Replaces the parent's children with a copy of the row for each item.
    static void Fill(Ref<Node> parent, Ref<ItemDifferenceView> row, const std::vector<CloudItemsData>& items);

private:
    Ref<engine::Image> icon;
    Ref<engine::Text> differenceValue;

    DESCRIBED(ItemDifferenceView);
};

} // namespace trovelle
