#pragma once

#include <map>

#include "game/house/screens/roomPopupBase.hpp"

namespace engine {
class ScrollView;
} // namespace engine

namespace trovelle {

/// Decorates one room from a fixed offer. What stood there before may be moved, stored and put back too.
/// Its opener calls SetCurrentRoom, FillItemsLists and SetOwnerTitle, and listens to onEndDeco.
class EditRoomPopup : public roomPopupBase {
public:
    using MenuDecoItem = trovelle::MenuDecoItem;

    void FillItemsLists(const std::vector<MenuDecoItem>& entries, bool noHideButton);
    /// Names the neighbour whose things these are. An unknown id changes nothing.
    void SetOwnerTitle(const std::string& ownerId);

private:
    void OnSpawnItem(Ref<DecorationItemData> item) override;
    void OnItemRemoved(Ref<DecorationItemData> item) override;
    void AddCard(Ref<DecorationItemData> item, int count);
    void AddRoomItem(int id);

    Ref<engine::Text> titleInventory;
    Ref<DecorationItemEditRoom> decorationContainer;
    Ref<engine::ScrollView> scroll;
    /// By decoration id.
    std::map<int, Ref<DecorationItemEditRoom>> currentItemsDic;

    DESCRIBED(EditRoomPopup);
};

} // namespace trovelle
