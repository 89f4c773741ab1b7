#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
} // namespace engine

namespace trovelle {

class SetInventoryData;

/// A card that offers to swap the player's house for one of their sets.
class DecorationSetSelector : public Component {
public:
    void SetInventoryData(Ref<trovelle::SetInventoryData> data);
    /// Marks it when its set is the one in use.
    void Refresh();
    void SwapToThisData();

private:
    Ref<engine::Image> image;
    Ref<Node> inUse;
    Ref<trovelle::SetInventoryData> setInventoryData;

    DESCRIBED(DecorationSetSelector);
};

} // namespace trovelle
