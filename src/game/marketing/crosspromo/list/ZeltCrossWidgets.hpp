#pragma once

#include "game/marketing/crosspromo/list/CrossPromotionState.hpp"

namespace trovelle {

/// Something that shows one side of a listed game.
class ZeltCrossWidget : public Component {
public:
    void SetGame(const ZeltGame& value);

protected:
    virtual void Refresh() {}

    ZeltGame game;

private:
    DESCRIBED(ZeltCrossWidget);
};

/// Something that shows several games of the list, whenever it is shown and whenever a list arrives.
class ZeltCrossListener : public Component {
public:
    virtual void HandleGames(const ZeltGames& games) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBED(ZeltCrossListener);
};

/// Tells the engine's analytics of a promotion that was shown or tapped.
void ReportPromotion(const std::string& eventName, const std::string& gameName);

} // namespace trovelle
