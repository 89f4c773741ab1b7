#pragma once

#include "game/Common.hpp"

namespace trovelle {

class ItemLogWindowCore;

/// One slot of a page of the item log.
class ItemLogCore : public Component {
public:
    /// Shows the item at startIndex + i.
    virtual void Configure(int i, int startIndex) = 0;
    virtual void DisableSlot() = 0;

    DESCRIBED(ItemLogCore);
};

/// A page of the item log, whose number wraps round both ways.
class ItemLogPageBase : public Component {
public:
    int CurrentPage() const { return currentPage; }
    void SetCurrentPage(int page);

    /// The number of the last page.
    virtual int PageLimit() const = 0;
    virtual int TotalSlots() const = 0;
    virtual int TotalItems() const = 0;

    /// Raised with its number when it arrives in the middle.
    Event<int> OnPageChanged;

private:
    int currentPage = 0;

    DESCRIBED(ItemLogPageBase);
};

/// One of two pages on a strip that the player swipes. Whichever leaves the view leaps over the other.
class ItemLogPageCore : public ItemLogPageBase {
public:
    std::vector<Ref<ItemLogCore>> slots() const;
    Ref<ItemLogWindowCore> ParentWindow() const { return parentWindow; }
    void SetParentWindow(Ref<ItemLogWindowCore> window) { parentWindow = window; }

    /// Turns by that many pages where it stands.
    void ForceToPage(int direction);
    /// Becomes the page before or after the linked one.
    virtual void MoveToPage(int direction);
    virtual void DrawItems();

protected:
    void FixedUpdate() override;
    virtual void OnPageHasChenged(int /*page*/) {}

private:
    Vec2 OffsetFromCentre() const;
    void LeapOverLinkedPage(int direction);

    Ref<ItemLogPageBase> LinkedPage;
    Ref<Node> SlotsParent;
    /// In world units: how far from the strip's centre it may stray.
    float horizontalOffset = 3;
    /// In the strip's units: the distance between the two pages.
    float positionXOffset = 1000;
    Ref<ItemLogWindowCore> parentWindow;

    DESCRIBED(ItemLogPageCore);
};

} // namespace trovelle
