/*
 * Holds the panels, bars and buttons of a map card, together with the neighbourhood and popup that
 * SetData() hands over. Each public state goes through ShowOnly(), so at most one of the four
 * panels is visible.
 */
#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace trovelle {

class MapProgressionPopup;
class NeighborhoodData;

/// The card of one neighbourhood: the player is there, may enter or buy it, or sees what it still takes.
class MapLocationUIItem : public Component {
public:
    /// A bar with its text.
    struct Meter {
        // In `format`, argument 0 is the progress and argument 1 the goal.
        void Show(int progress, int goal, std::string_view format) const;

        Ref<Node> node;
        Ref<engine::Image> fill;
        Ref<engine::Text> text;

        DESCRIBED(Meter);
    };

    // Has to come before a tap is handled, since LoadStage() and TryBuy() use the neighbourhood
    // unchecked.
    void SetData(Ref<NeighborhoodData> neighborhood, Ref<MapProgressionPopup> screen);
    Ref<NeighborhoodData> AcademyData() const { return academyData; }
    Ref<engine::Button> BuyButton() const { return buyButton; }

    void SetInStage();
    void SetReadyToPlay();
    void SetPurchase() { ShowOnly(panelPurchase); }
    void SetFinished();
    void SetLocked();

private:
    void SetInfo();
    void ShowOnly(Ref<Node> panel);
    void ShowRoomsBar();
    void ShowQuestBar();

    void LoadStage();
    void TryBuy();
    Task<> WaitingToOpen();
    // `showUnlock` is true after a purchase and false on a plain entry.
    void MoveThere(bool showUnlock);

    Ref<Node> panelInStage;
    Ref<Node> panelPurchase;
    Ref<Node> panelFinished;
    Ref<Node> panelLocked;
    Ref<Node> lockedOptions;
    Meter lockedSlider;
    // Counts the rooms of the previous neighbourhood, not of this one.
    Meter roomsSlider;
    Ref<Node> vfx;
    Ref<engine::Text> title;
    Ref<engine::Text> textCost;
    Ref<engine::Image> iconImg;
    Ref<engine::Image> iconCurrency;
    Ref<engine::Button> startButton;
    Ref<engine::Button> buyButton;

    Ref<NeighborhoodData> academyData;
    Ref<MapProgressionPopup> mapPopup;
    // Holds back LoadStage() only; TryBuy() has its own test.
    bool blockEnter = false;

    DESCRIBED(MapLocationUIItem);
};

} // namespace trovelle
