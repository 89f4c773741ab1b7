/*
 * Connects the pages to the arrows and the dots. An arrow renumbers and redraws the pages where
 * they stand; the marker moves later, when the centred page notices its new number and raises
 * OnPageChanged.
 */
#include "game/economy/inventoryscreens/ItemLogWindow.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/inventoryscreens/ItemLogPage.hpp"

namespace trovelle {

DESCRIBE(ItemLogWindowCore, Component) {}

DESCRIBE(ItemLogGridWindow, ItemLogWindowCore) {
    type.Field("pages", &ItemLogGridWindow::pages);
    type.Field("PageCircles", &ItemLogGridWindow::PageCircles);
    type.Field("PageIndexToken", &ItemLogGridWindow::PageIndexToken);
    type.Field("leftArrow", &ItemLogGridWindow::leftArrow);
    type.Field("rightArrow", &ItemLogGridWindow::rightArrow);
}

void ItemLogGridWindow::Configure() {
    // Further calls do nothing, which keeps UpdatePageCounter from being added to a page's event
    // twice.
    if (std::exchange(isInitialized, true)) {
        return;
    }
    for (const auto& page : pages) {
        page->OnPageChanged.Add(this, &ItemLogGridWindow::UpdatePageCounter);
        page->SetParentWindow(this);
    }
}

void ItemLogGridWindow::Start() {
    if (leftArrow) {
        leftArrow->onClick.Add(this, &ItemLogGridWindow::OnLeftArrow);
    }
    if (rightArrow) {
        rightArrow->onClick.Add(this, &ItemLogGridWindow::OnRightArrow);
    }
}

void ItemLogGridWindow::UpdatePageCounter(int page) {
    if (PageCircles.empty()) {
        return;
    }
    // Five dots cover pages 0 to 4; on page 5 the marker is hidden.
    const bool hasDot = page < std::ssize(PageCircles);
    PageIndexToken->SetActive(hasDot);
    if (hasDot) {
        PageIndexToken->SetParent(PageCircles.at(page), engine::Keep::LocalPose);
        PageIndexToken->SetLocalPosition(Vec3(0));
    }
}

void ItemLogGridWindow::TurnPages(int direction) {
    // Every page turns by the same step, not just the one in view, so that neighbours stay in
    // sequence for the next swipe.
    for (const auto& page : pages) {
        page->ForceToPage(direction);
        page->DrawItems();
    }
}

} // namespace trovelle
