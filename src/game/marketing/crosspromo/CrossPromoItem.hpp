#pragma once

#include <filesystem>

#include "game/marketing/crosspromo/CrossPromoData.hpp"

namespace engine {
class Animator;
}

namespace trovelle {

class DownloadedImage;

/// How a promotion comes in. The names are its animator's triggers.
NAMED_ENUM(AdDirection, None, Top, Pop);

/// One promotion on the screen.
class CrossPromoItem : public Component {
public:
    /// Raised when one that came in without an animation is closed.
    static inline Global<Event<>> OnCloseCrossPromo;

    /// False when the file is no picture.
    bool SetData(const CrossPromoPromotedApplication& promoted, const std::filesystem::path& file);
    void ShowItem(AdDirection direction, Ref<Node> parent);
    void HideItem();
    void GoToGame() const;

private:
    Task<> Leave();
    void Deactivate();

    Ref<DownloadedImage> promoImage;
    /// Optional.
    Ref<engine::Animator> animatorController;
    /// The store's page for a game, up to its id.
    std::string storePage;

    CrossPromoPromotedApplication app;
    AdDirection showDirection = AdDirection::None;
    bool isShowing = false;

    DESCRIBED(CrossPromoItem);
};

} // namespace trovelle
