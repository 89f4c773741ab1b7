/*
 * Fills the banners from each list that arrives and keeps the drawn order in shown, so that a
 * click's index leads to the game on that banner.
 */
#include "game/marketing/crosspromo/list/ZeltCrossPromo.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/device/Device.hpp"
#include "game/marketing/crosspromo/DownloadedImage.hpp"

namespace trovelle {

DESCRIBE(ZeltCrossPromo, ZeltCrossListener) {
    type.Field("banners", &ZeltCrossPromo::banners);
    type.Field("gameName", &ZeltCrossPromo::gameName).Required();
    type.Method("ClickBannerPromo", &ZeltCrossPromo::ClickBannerPromo);
}

void ZeltCrossPromo::HandleGames(const ZeltGames& games) {
    shown = games;
    std::erase_if(shown, [this](const ZeltGame& game) { return game.name == gameName; });
    // When this game led the list, no other takes its fixed place. From A, B, C, D, game C keeps A
    // first and shuffles B and D; game A shuffles B, C and D.
    const bool firstStays = !games.empty() && games.front().name != gameName;
    auto drawn = std::span(shown).subspan(firstStays ? 1 : 0);
    engine::Random::Shuffle(drawn);
    for (size_t index = 0; index < banners.size(); ++index) {
        // Banners beyond the number of games are hidden.
        banners[index]->SetActive(index < shown.size());
        if (index < shown.size()) {
            banners[index]->Download(shown[index].crossPromo);
        }
    }
}

void ZeltCrossPromo::ClickBannerPromo(int index) {
    // An index past the drawn games is ignored.
    if (index < std::ssize(shown)) {
        ReportPromotion("Banner Promo Click", shown[index].name);
        engine::Device::OpenUrl(shown[index].androidLink);
    }
}

} // namespace trovelle
