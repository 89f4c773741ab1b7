#pragma once

#include <filesystem>

#include "engine/render/Bitmap.hpp"
#include "game/marketing/crosspromo/CrossPromoData.hpp"

namespace engine {
class Animator;
}

namespace trovelle {

class DownloadedImage;

/// How a promotion comes in. The names are its animator's triggers.
NAMED_ENUM(AdDirection, None, Top, Pop);

/// What keeps a promotion from being shown whole.
struct PromotionFlaw {
    std::string why;
    /// Such a picture would otherwise count as downloaded for ever.
    bool ofPicture = false;
};

/// A promotion's picture as read from its file, or why it is no picture to show.
struct PromotionPicture {
    /// Safe on any thread, and meant for another: a full screen's picture is millions of pixels to decode and
    /// to look through, which would hold a frame for a tenth of a second.
    static PromotionPicture Read(const std::filesystem::path& file, Vec2i shape);
    /// Up to twice its size each way: an icon of 8000 by 8000 pixels would take a second and a gigabyte.
    static int64_t PixelBound(Vec2i shape);

    std::optional<engine::Bitmap> picture;
    std::optional<PromotionFlaw> flaw;
};

/// One promotion on the screen.
class CrossPromoItem : public Component {
public:
    /// Raised when one that came in without an animation is closed.
    static inline Global<Event<>> OnCloseCrossPromo;

    /// Takes the promotion only when it can be shown whole: a picture of the shape of the size it was chosen
    /// for that shows something, and a link to follow. Otherwise the item keeps what it had, and this says
    /// why.
    std::optional<PromotionFlaw> SetData(const CrossPromoPromotedApplication& promoted,
                                         PromotionPicture picture);
    void ShowItem(AdDirection direction, Ref<Node> parent);
    void HideItem();
    void GoToGame() const;

private:
    /// None when a tap would lead nowhere.
    std::optional<std::string> Link(const CrossPromoPromotedApplication& promoted) const;
    Task<> Leave();
    void Deactivate();
    void OnDisable() override;

    Ref<DownloadedImage> promoImage;
    /// Optional.
    Ref<engine::Animator> animatorController;
    /// The store's page for a game, up to its id.
    std::string storePage;
    /// A promotion that stands over the game as a popup goes with the back key, as every other popup does; a
    /// banner beside the game leaves the key to what lies under it.
    bool closesOnBack = false;

    CrossPromoPromotedApplication app;
    AdDirection showDirection = AdDirection::None;
    bool isShowing = false;

    DESCRIBED(CrossPromoItem);
};

} // namespace trovelle
