#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace engine {
class Image;
} // namespace engine

namespace trovelle {

class ProductObject;
class RoomInventoryData;

/// Presents a finished room, and the furniture that it puts on sale.
class UnlockRoomBfdPopup : public ModalWithClosePopup {
public:
    /// Also hands that furniture to the store, and grants what comes with the room.
    void SetData(Ref<RoomInventoryData> room);

private:
    void AddIcon(const ProductObject& product);
    static void ShowName(const Node& cell, const ProductObject& product);

    Ref<engine::Image> roomPicture;
    Ref<Node> contentRewards;
    /// Has a DecorationItemDisplay, and may have a text "Name".
    Ref<Node> iconCell;
    int maxItemsToShow = 8;

    DESCRIBED(UnlockRoomBfdPopup);
};

} // namespace trovelle
