#pragma once

#include "game/Common.hpp"

namespace trovelle {

class ZeltCrossInterstatial;

/// Gets the widgets their list of games, from the cache or from the service.
class ZeltCrossActions : public Component {
public:
    /// Empty when the scenes have none.
    static Ref<ZeltCrossActions> instance();

    /// What the list calls this game.
    std::string GameName() const;
    void GetGames();

private:
    void Start() override;

    Ref<ZeltCrossInterstatial> interstitial;
    bool downloadOnEnable = true;
    /// Optional: what shows once there is a list, and what shows when there can be none.
    Ref<Node> listView;
    Ref<Node> failureView;

    DESCRIBED(ZeltCrossActions);
};

} // namespace trovelle
