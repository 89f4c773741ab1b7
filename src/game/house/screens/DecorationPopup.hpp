#pragma once

#include <deque>

#include <map>

#include "game/house/screens/DecorationScreen.hpp"
#include "game/rooms/catalogue/DecorationFilters.hpp"

namespace engine {
class ScrollView;
} // namespace engine

namespace trovelle {

class DecorationItem;
class DecorationPopupResize;
class DecorationSetSelector;
class DynamicGridLayout;

/// The panel from which the player decorates: what they own and have not placed, by tab and filter, and their
/// house sets.
class DecorationPopup : public DecorationScreen {
public:
    /// The two decoration tabs also list materials, and scroll. The other two go by pages.
    NESTED_ENUM(MenuOption, WallDeco, FloorDeco, Floor, Wall);

    /// A button for one kind of room, with the buttons that narrow its list further.
    struct DecorationActivityFilter {
        RooomFilter decorationFilter = RooomFilter::None;
        Ref<engine::Button> button;
        Ref<Node> decofilterButtons;

        DESCRIBED(DecorationActivityFilter);
    };

    void TapOnFloorDecoButton() { SelectTab(MenuOption::FloorDeco); }
    void TapOnWallDecoButton() { SelectTab(MenuOption::WallDeco); }
    void TapOnFloorButton() { SelectTab(MenuOption::Floor); }
    void TapOnWallButton() { SelectTab(MenuOption::Wall); }
    void ChangePage(bool right);
    /// Adds these kinds to the filter, or takes them out if it has them all.
    void ToggleDecoFilter(DecorationTypeFilter bits);
    /// Clears both filters.
    void ShowAllItems();
    void UpdatePage();

    /// The item cards that are shown, in their order.
    std::vector<Ref<DecorationItem>> CurrentItems() const;

private:
    using Items = std::vector<Ref<DecorationItemData>>;
    struct Listed {
        Ref<DecorationItemData> item;
        int left = 0;
    };

    void Awake() override;
    void OnEndDecorating() override;
    void FillItemsLists();
    static void SortNewestFirst(Items& items);
    void AddSetCards();
    void SelectTab(MenuOption tab);
    void SelectRoomFilter(RooomFilter filter);
    bool IsPaged() const { return currentMenu == MenuOption::Floor || currentMenu == MenuOption::Wall; }
    void UpdateTab();

    std::vector<Listed> Filter(std::initializer_list<const Items*> lists) const;
    /// Gives the number of cards shown.
    int FillDecoTab(const Items& placeables);
    int FillMaterialTab(const Items& materials);
    Ref<DecorationItem> CardFor(Ref<DecorationItemData> item);
    /// Makes the cards that the list is waiting for, a few each frame, in the list's order.
    Task<> MakePendingCards();
    void MakeSomePendingCards();

    void OnSpawnItem(Ref<DecorationItemData>) { UpdatePage(); }
    void OnItemRemoved(Ref<DecorationItemData> item) override;

    Ref<DecorationPopupResize> decoPopupResize;
    Ref<DynamicGridLayout> gridLayout;
    Ref<DecorationItem> decorationContainer;
    Ref<DecorationSetSelector> decorationSetSelector;
    Ref<engine::ScrollView> scroll;
    /// In the order of MenuOption.
    std::vector<Ref<engine::Button>> tabs;
    Ref<Node> filterBar;
    Ref<Node> filterWindow;
    std::vector<DecorationActivityFilter> filtersButtons;
    Ref<Node> pages;
    /// The slots of a page.
    std::vector<Ref<DecorationItem>> decorationContainers;
    Ref<engine::Text> pageText;
    Ref<Node> emptyNote;
    /// Also lists items of which none is left.
    bool showZero = false;

    Items floorDecos;
    Items wallDecos;
    Items floors;
    Items walls;
    Items shelves;
    /// The scrolling list's cards by decoration id: each is made once, and then only shown or hidden.
    std::map<int, Ref<DecorationItem>> currentItemsDic;
    /// The earliest material card in the list: pieces are placed before it.
    Ref<DecorationItem> firstMaterialCard;
    std::vector<Ref<DecorationSetSelector>> setCards;
    /// Making every card in the frame the panel opens in would stall it. The panel slides in over a few
    /// frames, so the cards come a few a frame.
    static constexpr int cardsAFrame = 8;
    /// The items whose cards are still to be made, as the list was last filled: the list already has its
    /// whole size, so the cards that come later take their places without filling it again.
    std::deque<Listed> pendingCards;
    engine::Routine makingCards;
    MenuOption currentMenu = MenuOption::FloorDeco;
    int currentPage = 1;
    RooomFilter roomFilter = RooomFilter::None;
    DecorationTypeFilter decorationTypeFilter = DecorationTypeFilter::None;

    DESCRIBED(DecorationPopup);
};

} // namespace trovelle
