#include "game/marketing/crosspromo/CrossPromoItem.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/base/Encoding.hpp"
#include "engine/base/Files.hpp"
#include "engine/device/Device.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/crosspromo/DownloadedImage.hpp"
#include "services/Hosts.hpp"

namespace trovelle {

DESCRIBE(CrossPromoItem, Component) {
    type.Field("promoImage", &CrossPromoItem::promoImage).Required();
    type.Field("animatorController", &CrossPromoItem::animatorController);
    type.Field("storePage", &CrossPromoItem::storePage);
    type.Method("HideItem", &CrossPromoItem::HideItem);
    type.Method("GoToGame", &CrossPromoItem::GoToGame);
}

bool CrossPromoItem::SetData(const CrossPromoPromotedApplication& promoted,
                             const std::filesystem::path& file) {
    if (!promoImage->Show(engine::ReadFile(file).value_or(""))) {
        Log::Info("[CrossPromo] failed to load texture from {}", file.string());
        return false;
    }
    app = promoted;
    return true;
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
    showDirection = animatorController ? direction : AdDirection::None;
    if (showDirection != AdDirection::None) {
        animatorController->SetTrigger(engine::EnumName(direction));
    }
}

void CrossPromoItem::HideItem() {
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

void CrossPromoItem::GoToGame() const {
    // The click address tracks who follows it; a whole one in the clear could be read or changed on the way.
    const bool tracked = !app.clickUrl.empty() && !CCPA::isMinor() &&
                         (app.clickUrl.starts_with('/') || services::Hosts::IsTrusted(app.clickUrl));
    const std::string link = tracked ? services::Hosts::Url("crossPromo", app.clickUrl)
                                     : storePage + engine::UrlEncode(app.googleId);
    Log::Info("[CrossPromo] open url: {}", link);
    engine::Device::OpenUrl(link);
}

} // namespace trovelle
