#pragma once

#include "game/marketing/crosspromo/list/ZeltCrossWidgets.hpp"

namespace trovelle {

class DownloadedImage;

/// Shows the most promoted of the other games over the whole screen.
class ZeltCrossInterstatial : public Component {
public:
    const std::string& GameName() const { return gameName; }

    /// Fetches the picture and shows it; without a network, the one that was shown last.
    void TryShowPromo();
    void ClickPromo();
    void ClickBanner(std::string name) { ReportPromotion("Cross Promo Click", name); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGamesAreReady(const ZeltGames& games);
    Task<> Showing();
    Task<bool> LoadPicture();

    Ref<DownloadedImage> background;
    Ref<Node> root;
    std::string gameName;
    /// In seconds, before it appears.
    float loadingTimeLogo = 2.1f;

    std::optional<ZeltGame> game;
    bool hasBeenLoaded = false;
    engine::Routine showing;

    DESCRIBED(ZeltCrossInterstatial);
};

} // namespace trovelle
