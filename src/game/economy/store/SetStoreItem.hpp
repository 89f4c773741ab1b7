#pragma once

#include "game/economy/store/StoreItem.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

/// The cell of a house set: its outside, and a magnifier for a look within.
class SetStoreItem : public StoreItem {
public:
    void SetIcon(Ref<engine::Picture> closed, Ref<engine::Picture> open);
    void OpenPreview();

private:
    void ShowSoldOut(bool soldOut) override;

    /// What makes it look new, until it is bought.
    std::vector<Ref<Node>> stars;
    Color soldPurple;

    Ref<engine::Picture> spriteSetOpen;

    DESCRIBED(SetStoreItem);
};

} // namespace trovelle
