#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// The game's curtains, of which one at most is shown. The main one covers the view on "Close"; the two
/// others do so on "Open".
class TransitionsManager : public Component {
public:
    static constexpr int mainCurtain = 0;
    static constexpr int houseSwapCurtain = 2;
    /// For DoTransition only.
    static constexpr int endHouseSwap = 3;

    // An unknown index does nothing.
    void DoOpenCloseTransition(bool open, int index);
    void SetState(bool opened, int index);
    /// The main curtain closes and opens again; another one opens.
    void DoTransition(int index);

private:
    /// Empty for an unknown index.
    Ref<Node> ShowOnly(int index);
    void HideAll();
    Task<> EndHouseSwap();

    std::vector<Ref<Node>> transitions;

    bool liftingMainCurtain = false;

    DESCRIBED(TransitionsManager);
};

} // namespace trovelle
