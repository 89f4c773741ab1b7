#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
} // namespace engine

namespace trovelle {

class ItemLogPageBase;
class ItemLogPageCore;

/// A window that shows a list of items page by page.
class ItemLogWindowCore : public Component {
public:
    virtual int TotalOrderedItems() const = 0;

    /// The number of the page in the middle, and that page.
    int mainPage = -1;
    Ref<ItemLogPageBase> currentPage;

    DESCRIBED(ItemLogWindowCore);
};

/// An item log with arrows, and a row of dots on which a marker shows the page.
class ItemLogGridWindow : public ItemLogWindowCore {
public:
    virtual void Configure();
    virtual void UpdatePageCounter(int page);
    void OnLeftArrow() { TurnPages(-1); }
    void OnRightArrow() { TurnPages(1); }

protected:
    void Awake() override { Configure(); }
    void Start() override;

    std::vector<Ref<ItemLogPageCore>> pages;

private:
    void TurnPages(int direction);

    std::vector<Ref<Node>> PageCircles;
    Ref<Node> PageIndexToken;
    Ref<engine::Button> leftArrow;
    Ref<engine::Button> rightArrow;
    bool isInitialized = false;

    DESCRIBED(ItemLogGridWindow);
};

} // namespace trovelle
