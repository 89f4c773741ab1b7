#include "game/marketing/crosspromo/list/ZeltCrossWidgets.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/marketing/crosspromo/DownloadedImage.hpp"

namespace trovelle {

DESCRIBE(ZeltCrossWidget, Component) {}

void ZeltCrossWidget::SetGame(const ZeltGame& value) {
    game = value;
    Refresh();
}

DESCRIBE(ZeltCrossListener, Component) {}

void ZeltCrossListener::OnEnable() {
    CrossPromotionState::SuccessGamesEvent().Add(this, &ZeltCrossListener::HandleGames);
    if (const auto games = CrossPromotionState::games()) {
        HandleGames(*games);
    }
}

void ZeltCrossListener::OnDisable() {
    CrossPromotionState::SuccessGamesEvent().RemoveAll(this);
}

void ReportPromotion(const std::string& eventName, const std::string& gameName) {
    FirebaseAnalyticsManager::SendEngineAnalitics(eventName, {{"Game Name", gameName}});
}

/// Shows a game's wide picture in its node's image.
class ZeltCrossGameBanner : public ZeltCrossWidget {
    void Refresh() override { GetNode().GetOrAddComponent<DownloadedImage>()->Download(game.socialImage); }

    DESCRIBED(ZeltCrossGameBanner);
};

DESCRIBE(ZeltCrossGameBanner, ZeltCrossWidget) {}

/// Shows a game's icon in its node's image.
class ZeltCrossGameIcon : public ZeltCrossWidget {
    void Refresh() override { GetNode().GetOrAddComponent<DownloadedImage>()->Download(game.storeIcon); }

    DESCRIBED(ZeltCrossGameIcon);
};

DESCRIBE(ZeltCrossGameIcon, ZeltCrossWidget) {}

/// Shows a game's name in its node's text.
class ZeltCrossGameName : public ZeltCrossWidget {
    void Refresh() override { GetComponent<engine::Text>()->SetOutsideText(game.name); }

    DESCRIBED(ZeltCrossGameName);
};

DESCRIBE(ZeltCrossGameName, ZeltCrossWidget) {}

/// Opens a game's page in the store.
class ZeltCrossInstallButton : public ZeltCrossWidget {
    void InstallGame() { engine::Device::OpenUrl(game.androidLink); }

    DESCRIBED(ZeltCrossInstallButton);
};

DESCRIBE(ZeltCrossInstallButton, ZeltCrossWidget) {
    type.Method("InstallGame", &ZeltCrossInstallButton::InstallGame);
}

/// One entry of a list: it appears when it is given a game, and hands that to its widgets.
class ZeltCrossGameObject : public ZeltCrossWidget {
    void Refresh() override {
        SetActive(true);
        for (const auto& widget : widgets) {
            widget->SetGame(game);
        }
    }

    std::vector<Ref<ZeltCrossWidget>> widgets;

    DESCRIBED(ZeltCrossGameObject);
};

DESCRIBE(ZeltCrossGameObject, ZeltCrossWidget) {
    type.Field("widgets", &ZeltCrossGameObject::widgets);
}

/// Shows the first games of the list, one in each of its items.
class ZeltCrossList : public ZeltCrossListener {
    void HandleGames(const ZeltGames& games) override {
        for (size_t index = 0; index < std::min(items.size(), games.size()); ++index) {
            items[index]->SetGame(games[index]);
        }
    }

    std::vector<Ref<ZeltCrossGameObject>> items;

    DESCRIBED(ZeltCrossList);
};

DESCRIBE(ZeltCrossList, ZeltCrossListener) {
    type.Field("items", &ZeltCrossList::items);
}

} // namespace trovelle
