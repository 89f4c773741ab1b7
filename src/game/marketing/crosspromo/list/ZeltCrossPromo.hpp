#pragma once

#include "game/marketing/crosspromo/list/ZeltCrossWidgets.hpp"

namespace trovelle {

class DownloadedImage;

/// A strip of banners: the list's first game, and others by chance. It never shows this game, nor one twice.
class ZeltCrossPromo : public ZeltCrossListener {
public:
    void HandleGames(const ZeltGames& games) override;
    void ClickBannerPromo(int index);

private:
    std::vector<Ref<DownloadedImage>> banners;
    std::string gameName;

    ZeltGames shown;

    DESCRIBED(ZeltCrossPromo);
};

} // namespace trovelle
