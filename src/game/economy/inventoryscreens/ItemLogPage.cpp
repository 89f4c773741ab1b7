/*
 * Keeps a pair of linked pages going as an endless strip. On each fixed step a page that has
 * strayed too far leaps to the other side of its linked page and takes the number next to it. A
 * page that reaches the centre records itself in the window and raises OnPageChanged.
 */
#include "game/economy/inventoryscreens/ItemLogPage.hpp"

#include "engine/Describe.hpp"
#include "game/economy/inventoryscreens/ItemLogWindow.hpp"

namespace trovelle {
namespace {

/// In world units.
constexpr float centredWithin = 1;

} // namespace

DESCRIBE(ItemLogCore, Component) {}

DESCRIBE(ItemLogPageBase, Component) {
    type.Field("currentPage", &ItemLogPageBase::currentPage);
}

DESCRIBE(ItemLogPageCore, ItemLogPageBase) {
    type.Field("LinkedPage", &ItemLogPageCore::LinkedPage);
    type.Field("SlotsParent", &ItemLogPageCore::SlotsParent).Required();
    type.Field("horizontalOffset", &ItemLogPageCore::horizontalOffset);
    type.Field("positionXOffset", &ItemLogPageCore::positionXOffset);
}

// With a last page of 4, both -1 and -3 give 4, and 5 gives 0: an overshoot goes to the far end
// and is not carried over.
void ItemLogPageBase::SetCurrentPage(int page) {
    if (page < 0) {
        currentPage = PageLimit();
    } else {
        currentPage = page > PageLimit() ? 0 : page;
    }
}

std::vector<Ref<ItemLogCore>> ItemLogPageCore::slots() const {
    return SlotsParent->GetComponentsInChildren<ItemLogCore>(engine::Inactive::Include);
}

// Does not redraw the slots, so the caller follows it with DrawItems.
void ItemLogPageCore::ForceToPage(int direction) {
    SetCurrentPage(CurrentPage() + direction);
    if (parentWindow) {
        OnPageHasChenged(parentWindow->mainPage);
    }
}

void ItemLogPageCore::MoveToPage(int direction) {
    if (LinkedPage) {
        SetCurrentPage(LinkedPage->CurrentPage() + direction);
    }
    DrawItems();
}

void ItemLogPageCore::DrawItems() {
    const auto all = slots();
    // Page 2 with 12 slots starts at item 24. Inactive slots are counted too, so the size of a
    // page stays the same.
    const int startIndex = CurrentPage() * static_cast<int>(all.size());
    for (int i = 0; i < std::ssize(all); ++i) {
        if (parentWindow && startIndex + i < parentWindow->TotalOrderedItems()) {
            all[i]->Configure(i, startIndex);
        } else {
            all[i]->DisableSlot();
        }
    }
}

void ItemLogPageCore::FixedUpdate() {
    const float strayed = OffsetFromCentre().x;
    if (LinkedPage && std::abs(strayed) > horizontalOffset) {
        // A page that strayed to the right goes to the left of the linked one, as its predecessor,
        // and the other way round.
        LeapOverLinkedPage(strayed > 0 ? -1 : 1);
    }
    // Comparing with mainPage makes an arrival count once, not on every step that the page rests
    // there. It is updated before the event, so listeners find the new page in the window.
    if (parentWindow && parentWindow->mainPage != CurrentPage() &&
        glm::length(OffsetFromCentre()) < centredWithin) {
        parentWindow->mainPage = CurrentPage();
        parentWindow->currentPage = this;
        OnPageChanged.Raise(CurrentPage());
        OnPageHasChenged(CurrentPage());
    }
}

Vec2 ItemLogPageCore::OffsetFromCentre() const {
    return GetNode().Position() - GetNode().Parent()->Parent()->Position();
}

void ItemLogPageCore::LeapOverLinkedPage(int direction) {
    // With the linked page at 1000 and an offset of 1000, direction 1 gives 2000 and -1 gives 0.
    const float x = LinkedPage->GetNode().LocalPosition().x + static_cast<float>(direction) * positionXOffset;
    GetNode().SetLocalPosition(Vec2(x, GetNode().LocalPosition().y));
    MoveToPage(direction);
}

} // namespace trovelle
