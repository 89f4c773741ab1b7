/*
 * Shows the player's owned decorations in tabs, either as one scrolling list of cards or, for the
 * floor and wall materials, as pages of fixed slots. Awake sorts the owned items into lists once;
 * after that, changes of tab, filter, page or room contents go through UpdatePage, which counts
 * again what is left and refills the view. Cards of the scrolling list are kept by item id and
 * shown or hidden as needed, and those that are missing are made a few in each frame.
 */
#include "game/house/screens/DecorationPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollView.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/house/decorationcards/DecorationItem.hpp"
#include "game/house/decorationcards/DecorationSetSelector.hpp"
#include "game/house/panel/DecorationPopupResize.hpp"
#include "game/house/panel/DynamicGridLayout.hpp"
#include "game/house/panel/RoomFraming.hpp"
#include "game/house/places/PlayerRoomsController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"
#include "game/rooms/records/FurnitureInUseDataBase.hpp"

namespace trovelle {

namespace {

void ShowSelected(const engine::Button& button, bool selected) {
    // The button's node needs a child named "Selected".
    button.GetNode().Find("Selected")->SetActive(selected);
}

} // namespace

DESCRIBE(DecorationPopup::DecorationActivityFilter) {
    type.Field("decorationFilter", &DecorationActivityFilter::decorationFilter);
    type.Field("button", &DecorationActivityFilter::button).Required();
    type.Field("decofilterButtons", &DecorationActivityFilter::decofilterButtons);
}

DESCRIBE(DecorationPopup, DecorationScreen) {
    type.Field("decoPopupResize", &DecorationPopup::decoPopupResize).Required();
    type.Field("gridLayout", &DecorationPopup::gridLayout).Required();
    type.Field("DecorationContainer", &DecorationPopup::decorationContainer).Required();
    type.Field("DecorationSetSelector", &DecorationPopup::decorationSetSelector).Required();
    type.Field("scroll", &DecorationPopup::scroll).Required();
    type.Field("tabs", &DecorationPopup::tabs).Required();
    type.Field("filterBar", &DecorationPopup::filterBar).Required();
    type.Field("filterWindow", &DecorationPopup::filterWindow).Required();
    type.Field("filtersButtons", &DecorationPopup::filtersButtons).Required();
    type.Field("pages", &DecorationPopup::pages).Required();
    type.Field("decorationContainers", &DecorationPopup::decorationContainers).Required();
    type.Field("pageText", &DecorationPopup::pageText).Required();
    type.Field("emptyNote", &DecorationPopup::emptyNote).Required();
    type.Field("showZero", &DecorationPopup::showZero);
    type.Method("TapOnFloorDecoButton", &DecorationPopup::TapOnFloorDecoButton);
    type.Method("TapOnWallDecoButton", &DecorationPopup::TapOnWallDecoButton);
    type.Method("TapOnFloorButton", &DecorationPopup::TapOnFloorButton);
    type.Method("TapOnWallButton", &DecorationPopup::TapOnWallButton);
    type.Method("ChangePage", &DecorationPopup::ChangePage);
}

void DecorationPopup::Awake() {
    DecorationScreen::Awake();
    // The item lists and the set cards must exist before UpdatePage below, which reads both.
    FillItemsLists();
    AddSetCards();
    for (const auto& filter : filtersButtons) {
        filter.button->onClick.Add(this, [this, kind = filter.decorationFilter] { SelectRoomFilter(kind); });
    }
    for (const auto& slot : decorationContainers) {
        slot->onSpawnItem.Add(this, &DecorationPopup::OnSpawnItem);
    }
    DecorationManager::Instance()->OnSwapSet.Add(this, &DecorationPopup::UpdatePage);
    UpdatePage();
}

void DecorationPopup::OnEndDecorating() {
    GetComponent<RoomFraming>()->GiveBackView();
}

void DecorationPopup::FillItemsLists() {
    for (const auto& item : DecorationItemsDatabase::GetAllItems()) {
        // The amount counts pieces already placed too, so an item whose copies all stand in rooms
        // still enters its list; Filter subtracts those in use later.
        if (item->InventoryItemData()->GetAmount() < 1) {
            continue;
        }
        if (const auto piece = item.As<PlaceableDecorationItemData>()) {
            (piece->PlaceableType() == PlaceableType::Wall ? wallDecos : floorDecos).push_back(item);
        } else if (const auto material = item.As<MaterialDecorationItemData>()) {
            const FloorWallType kind = material->MaterialType();
            (kind == FloorWallType::Floor  ? floors
             : kind == FloorWallType::Wall ? walls
                                           : shelves)
                .push_back(item);
        }
    }
    // Pieces for the floor go by descending id, while the other lists go by unlock date.
    std::ranges::stable_sort(floorDecos, std::greater(), [](const auto& item) { return item->ID(); });
    for (Items* list : {&wallDecos, &floors, &walls, &shelves}) {
        SortNewestFirst(*list);
    }
}

// Each date is read from the save once: a projection would read it again at every comparison.
void DecorationPopup::SortNewestFirst(Items& items) {
    std::vector<std::pair<engine::DateTime, Ref<DecorationItemData>>> dated;
    dated.reserve(items.size());
    for (const auto& item : items) {
        dated.emplace_back(item->FirstUnlockDate(), item);
    }
    // Compares the dates alone, and being stable it leaves items of the same date in the order
    // they came.
    std::ranges::stable_sort(dated, std::greater(), [](const auto& entry) { return entry.first; });
    std::ranges::transform(dated, items.begin(), [](const auto& entry) { return entry.second; });
}

// Makes one card for each unlocked set that has a version of the house here. FillDecoTab later
// only shows, hides and refreshes these cards.
void DecorationPopup::AddSetCards() {
    const auto house = DecorationManager::Instance()->PlayerRoomController();
    for (const auto& item : InventoryDatabase::GetItemsOf(InventoryType::Inventory_Set)) {
        // Away from home there is no house to swap.
        if (const auto set = item.As<SetInventoryData>();
            set && set->IsUnlocked() && house && house->RoomOf(set)) {
            setCards.push_back(engine::Instantiate(decorationSetSelector, scroll->Content()->GetNode()));
            setCards.back()->SetInventoryData(set);
        }
    }
}

void DecorationPopup::SelectTab(MenuOption tab) {
    // Choosing the open tab again does nothing, so its filters, page and scroll position are kept.
    if (currentMenu != tab && !IsBusy()) {
        currentMenu = tab;
        currentPage = 1;
        ShowAllItems();
    }
}

void DecorationPopup::SelectRoomFilter(RooomFilter filter) {
    if (roomFilter != filter && !IsBusy()) {
        roomFilter = filter;
        // The type buttons belong to a room filter and hide with it, so bits left from the former
        // one would narrow the list with no button in sight to clear them.
        decorationTypeFilter = DecorationTypeFilter::None;
        UpdatePage();
        scroll->ScrollToStart();
    }
}

void DecorationPopup::ToggleDecoFilter(DecorationTypeFilter bits) {
    const int held = static_cast<int>(decorationTypeFilter);
    const int given = static_cast<int>(bits);
    // Adds the given bits if at least one of them is not held yet, and otherwise takes them all
    // away. Held 001 and given 011 becomes 011; given 011 again, it becomes 000.
    decorationTypeFilter =
        static_cast<DecorationTypeFilter>((given & ~held) != 0 ? held | given : held & ~given);
    UpdatePage();
    scroll->ScrollToStart();
}

void DecorationPopup::ShowAllItems() {
    roomFilter = RooomFilter::None;
    decorationTypeFilter = DecorationTypeFilter::None;
    UpdatePage();
    scroll->ScrollToStart();
}

void DecorationPopup::ChangePage(bool right) {
    // Another page would give the card in hand another material.
    if (!IsBusy()) {
        // May step past either end here, as FillMaterialTab clamps the page to the range.
        currentPage += right ? 1 : -1;
        UpdatePage();
    }
}

void DecorationPopup::UpdatePage() {
    // Comes first because it sets whether the filter window is active, which the grid layout below
    // reads.
    UpdateTab();
    // Cards still waiting belong to the former filter or tab; the fill below queues its own.
    pendingCards.clear();
    const int shown = IsPaged() ? FillMaterialTab(currentMenu == MenuOption::Floor ? floors : walls)
                                : FillDecoTab(currentMenu == MenuOption::FloorDeco ? floorDecos : wallDecos);
    emptyNote->SetActive(shown == 0);
    gridLayout->UpdateGridLayout(shown, !filterWindow->ActiveSelf(), decoPopupResize->IsMini());
    // Follows the layout, so that the room is framed against the tray as it now stands.
    GetComponent<RoomFraming>()->OnTrayResized();
    // A routine that still runs reads the same queue and goes on with the new entries, so a second
    // one would double the cards made in a frame.
    if (!pendingCards.empty() && !makingCards.IsRunning()) {
        makingCards = StartRoutine(MakePendingCards());
    }
}

Task<> DecorationPopup::MakePendingCards() {
    while (!pendingCards.empty()) {
        // Waits before the first batch, because FillDecoTab has already made up to a full batch in
        // the frame that queued the rest.
        co_await engine::NextFrame();
        MakeSomePendingCards();
    }
}

void DecorationPopup::MakeSomePendingCards() {
    for (int made = 0; made < cardsAFrame && !pendingCards.empty(); ++made) {
        // Copied, since pop_front destroys the entry before its card is made.
        const Listed next = pendingCards.front();
        pendingCards.pop_front();
        CardFor(next.item)->ShowCount(next.left);
    }
}

void DecorationPopup::UpdateTab() {
    for (size_t i = 0; i < tabs.size(); ++i) {
        // The tabs must stand in the order of the MenuOption values, as the index is cast to one.
        ShowSelected(*tabs[i], static_cast<MenuOption>(i) == currentMenu);
    }
    scroll->SetActive(!IsPaged());
    pages->SetActive(IsPaged());
    filterBar->SetActive(!IsPaged() && !decoPopupResize->IsMini());
    bool hasTypes = false;
    for (const auto& filter : filtersButtons) {
        const bool selected = filter.decorationFilter == roomFilter;
        ShowSelected(*filter.button, selected);
        if (filter.decofilterButtons) {
            filter.decofilterButtons->SetActive(selected);
            // Stays false when the chosen filter has no type buttons of its own, and the window
            // that holds them is then closed.
            hasTypes |= selected;
        }
    }
    filterWindow->SetActive(hasTypes);
}

std::vector<DecorationPopup::Listed> DecorationPopup::Filter(
    std::initializer_list<const Items*> lists) const {
    const FurnitureInUseDataBase inUse = DecorationManager::Instance()->ItemsInUse();
    std::vector<Listed> listed;
    for (const Items* list : lists) {
        for (const auto& item : *list) {
            // Of 5 owned with 3 in use, 2 are left. With all 5 in use, the item is listed only if
            // showZero is set.
            const int left = item->InventoryItemData()->GetAmount() - inUse.GetUsedAmount(item->ID());
            if (item->PassesFilters(roomFilter, decorationTypeFilter) && (showZero || left > 0)) {
                listed.push_back({item, left});
            }
        }
    }
    return listed;
}

int DecorationPopup::FillDecoTab(const Items& placeables) {
    std::set<int> listed;
    int cardsMade = 0;
    // Pieces go ahead of materials here, so their cards are also the first to be made.
    for (const Listed& each : Filter({&placeables, &shelves, &walls, &floors})) {
        // Only items without a card count towards the limit; those that have one are shown at once
        // however long the list is. Past the limit the rest wait in the queue.
        if (!currentItemsDic.contains(each.item->ID()) && ++cardsMade > cardsAFrame) {
            pendingCards.push_back(each);
            continue;
        }
        listed.insert(each.item->ID());
        CardFor(each.item)->ShowCount(each.left);
    }
    // Cards outlive a change of filter or tab, so those made for another view have to be hidden
    // here.
    for (const auto& [id, card] : currentItemsDic) {
        card->SetActive(listed.contains(id));
    }
    const bool setsSelected = roomFilter == RooomFilter::Sets;
    for (const auto& card : setCards) {
        card->SetActive(setsSelected);
        card->Refresh();
    }
    // The list takes its whole size at once, so that the view is framed once.
    return static_cast<int>(listed.size() + pendingCards.size() + (setsSelected ? setCards.size() : 0));
}

Ref<DecorationItem> DecorationPopup::CardFor(Ref<DecorationItemData> item) {
    // The lookup adds an empty entry for a new id, and the assignment below fills it through this
    // reference.
    Ref<DecorationItem>& card = currentItemsDic[item->ID()];
    if (card) {
        return card;
    }
    Node& list = scroll->Content()->GetNode();
    // Pieces come before materials. Materials are only ever added at the end, so the first one made stays
    // first.
    const int afterPieces =
        firstMaterialCard ? firstMaterialCard->GetNode().SiblingIndex() : list.ChildCount();
    card = engine::Instantiate(decorationContainer, list);
    card->SetAsDecoItem(item, this, scroll);
    card->onSpawnItem.Add(this, &DecorationPopup::OnSpawnItem);
    if (item.As<PlaceableDecorationItemData>()) {
        // Takes the place of the first material and pushes it back. With 2 set cards and 3 pieces
        // before it, the first material stands at 5; the new piece goes to 5 and the material to
        // 6.
        card->GetNode().SetSiblingIndex(afterPieces);
    } else if (!firstMaterialCard) {
        firstMaterialCard = card;
    }
    return card;
}

int DecorationPopup::FillMaterialTab(const Items& materials) {
    const std::vector<Listed> listed = Filter({&materials});
    const int count = static_cast<int>(listed.size());
    const int pageSize = static_cast<int>(decorationContainers.size());
    // Rounds up, and never falls below one page: 13 items in 6 slots give (13 + 5) / 6 = 3, and no
    // items still read as 1/1.
    const int totalPage = std::max(1, (count + pageSize - 1) / pageSize);
    // Also brings the page back when the list has shrunk, as when the last item on the last page
    // was used up.
    currentPage = std::clamp(currentPage, 1, totalPage);
    pageText->SetText(fmt::format("{}/{}", currentPage, totalPage));
    const int first = (currentPage - 1) * pageSize;
    for (int slot = 0; slot < pageSize; ++slot) {
        decorationContainers[slot]->SetActive(first + slot < count);
        if (first + slot < count) {
            decorationContainers[slot]->SetAsDecoItem(listed[first + slot].item, this);
            decorationContainers[slot]->ShowCount(listed[first + slot].left);
        }
    }
    // The slots filled on this page: on page 3 of 13 items in sixes, first is 12 and 1 slot is
    // filled.
    return std::min(pageSize, count - first);
}

void DecorationPopup::OnItemRemoved(Ref<DecorationItemData> item) {
    // Runs before the search below, because an item whose copies were all in use may have had no
    // card until now. If its card is still waiting in the queue, nothing is moved.
    UpdatePage();
    // What was stored is the likeliest to be wanted next. A material that was covered over is not.
    const auto found = currentItemsDic.find(item->ID());
    if (found != currentItemsDic.end() && item.As<PlaceableDecorationItemData>()) {
        found->second->GetNode().SetAsFirstSibling();
    }
}

std::vector<Ref<DecorationItem>> DecorationPopup::CurrentItems() const {
    return GetComponentsInChildren<DecorationItem>();
}

} // namespace trovelle
