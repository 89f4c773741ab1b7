#include "game/marketing/crosspromo/CrossPromoItem.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/base/Encoding.hpp"
#include "engine/base/Files.hpp"
#include "engine/device/Device.hpp"
#include "engine/input/BackKey.hpp"
#include "engine/render/Bitmap.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/crosspromo/DownloadedImage.hpp"
#include "services/Hosts.hpp"

namespace trovelle {
namespace {

/// A picture of another shape is stretched out of all recognition.
constexpr float mostShapeDifference = 0.05f;
/// The studio's pictures come at least at half the size that they are listed for; a smaller one is a stand-in
/// such as a single pixel, stretched into a flat colour.
constexpr int leastPartOfSize = 2;

// A picture of one colour, or wholly transparent, shows nothing of the game it should promote.
bool ShowsSomething(const engine::Bitmap& picture) {
    const auto pixels = picture.Pixels();
    const auto visible = [](const engine::Pixel& pixel) { return pixel.a > 0; };
    const auto first = std::ranges::find_if(pixels, visible);
    return first != pixels.end() && std::any_of(first, pixels.end(), [&](const engine::Pixel& pixel) {
               return visible(pixel) && pixel != *first;
           });
}

std::optional<std::string> PictureFlaw(const engine::Bitmap& picture, Vec2i shape) {
    const Vec2i size = picture.Size();
    const float wanted = float(shape.x) / float(shape.y);
    const float found = float(size.x) / float(size.y);
    if (std::abs(found / wanted - 1) > mostShapeDifference) {
        return fmt::format("its picture is {}x{}, not of the shape of {}x{}", size.x, size.y, shape.x,
                           shape.y);
    }
    if (size.x * leastPartOfSize < shape.x || size.y * leastPartOfSize < shape.y) {
        return fmt::format("its picture is {}x{}, too small for {}x{}", size.x, size.y, shape.x, shape.y);
    }
    if (!ShowsSomething(picture)) {
        return std::string("its picture shows nothing but one colour");
    }
    return std::nullopt;
}

} // namespace

DESCRIBE(CrossPromoItem, Component) {
    type.Field("promoImage", &CrossPromoItem::promoImage).Required();
    type.Field("animatorController", &CrossPromoItem::animatorController);
    type.Field("storePage", &CrossPromoItem::storePage);
    type.Field("closesOnBack", &CrossPromoItem::closesOnBack);
    type.Method("HideItem", &CrossPromoItem::HideItem);
    type.Method("GoToGame", &CrossPromoItem::GoToGame);
}

int64_t PromotionPicture::PixelBound(Vec2i shape) {
    return 4 * int64_t{shape.x} * shape.y;
}

PromotionPicture PromotionPicture::Read(const std::filesystem::path& file, Vec2i shape) {
    const int64_t pixelBound = PixelBound(shape);
    auto picture = engine::Bitmap::Decode(engine::ReadFile(file).value_or(""), pixelBound);
    if (!picture) {
        Log::Info("[CrossPromo] failed to load texture from {}", file.string());
        return {.flaw = PromotionFlaw{
                    .why = fmt::format("its picture is no PNG or JPEG of at most {} pixels", pixelBound),
                    .ofPicture = true}};
    }
    if (auto flaw = PictureFlaw(*picture, shape)) {
        return {.flaw = PromotionFlaw{.why = std::move(*flaw), .ofPicture = true}};
    }
    return {.picture = std::move(picture)};
}

std::optional<PromotionFlaw> CrossPromoItem::SetData(const CrossPromoPromotedApplication& promoted,
                                                     PromotionPicture picture) {
    if (!Link(promoted)) {
        return PromotionFlaw{.why = "it has neither a link nor a store id to lead to"};
    }
    if (picture.flaw || !picture.picture) {
        return picture.flaw.value_or(PromotionFlaw{.why = "it has no picture", .ofPicture = true});
    }
    promoImage->Show(std::move(*picture.picture));
    app = promoted;
    return std::nullopt;
}

void CrossPromoItem::ShowItem(AdDirection direction, Ref<Node> parent) {
    // Starting afresh also undoes an exit that is under way.
    SetActive(false);
    if (parent) {
        GetNode().SetParent(parent, engine::Keep::LocalPose);
    }
    GetNode().SetAsLastSibling();
    SetActive(true);
    isShowing = true;
    if (closesOnBack) {
        engine::BackKey::Claim({this, &CrossPromoItem::HideItem});
    }
    showDirection = animatorController ? direction : AdDirection::None;
    if (showDirection != AdDirection::None) {
        animatorController->SetTrigger(engine::EnumName(direction));
    }
}

void CrossPromoItem::HideItem() {
    // A second press while it leaves has nothing more to close.
    engine::BackKey::Release({this, &CrossPromoItem::HideItem});
    if (isShowing && showDirection != AdDirection::None) {
        StartRoutine(Leave());
        return;
    }
    if (isShowing) {
        OnCloseCrossPromo->Raise();
    }
    Deactivate();
}

Task<> CrossPromoItem::Leave() {
    animatorController->SetTrigger("Exit");
    co_await engine::Seconds(0.1);
    co_await animatorController->Finished();
    Deactivate();
}

void CrossPromoItem::Deactivate() {
    isShowing = false;
    SetActive(false);
}

// Once it is off the screen, the back key goes back to what lies under it.
void CrossPromoItem::OnDisable() {
    engine::BackKey::Release({this, &CrossPromoItem::HideItem});
}

void CrossPromoItem::GoToGame() const {
    if (const auto link = Link(app)) {
        Log::Info("[CrossPromo] open url: {}", *link);
        engine::Device::OpenUrl(*link);
    }
}

std::optional<std::string> CrossPromoItem::Link(const CrossPromoPromotedApplication& promoted) const {
    // The click address tracks who follows it; a whole one in the clear could be read or changed on the way.
    const bool tracked =
        !promoted.clickUrl.empty() && !CCPA::isMinor() &&
        (promoted.clickUrl.starts_with('/') || services::Hosts::IsTrusted(promoted.clickUrl));
    if (tracked) {
        return services::Hosts::Url("crossPromo", promoted.clickUrl);
    }
    if (promoted.googleId.empty()) {
        return std::nullopt;
    }
    return storePage + engine::UrlEncode(promoted.googleId);
}

} // namespace trovelle
