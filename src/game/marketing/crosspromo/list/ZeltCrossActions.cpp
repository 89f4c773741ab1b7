/*
 * Brings the widgets their list through the events of CrossPromotionState. Start first hooks up
 * the optional views, then replays the kept list or posts a request, whose reply goes to
 * SuccesfullCall or FailedCall.
 */
#include "game/marketing/crosspromo/list/ZeltCrossActions.hpp"

#include "engine/Describe.hpp"
#include "game/accounts/http/HttpRequestCore.hpp"
#include "game/marketing/crosspromo/list/ZeltCrossInterstatial.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {
DESCRIBE(ZeltCrossActions, Component) {
    type.Field("interstitial", &ZeltCrossActions::interstitial);
    type.Field("downloadOnEnable", &ZeltCrossActions::downloadOnEnable);
    type.Field("listView", &ZeltCrossActions::listView);
    type.Field("failureView", &ZeltCrossActions::failureView);
}

Ref<ZeltCrossActions> ZeltCrossActions::instance() {
    return OneInScene<ZeltCrossActions>();
}

std::string ZeltCrossActions::GameName() const {
    if (!interstitial) {
        Log::Warning("CrossInstertitial was not Assigned.");
        return "";
    }
    return interstitial->GameName();
}

void ZeltCrossActions::Start() {
    if (listView) {
        // Both handlers are added before the list is looked for: OnCacheFound raises its event at
        // once, and a later handler would miss it.
        CrossPromotionState::SuccessGamesEvent().Add(this,
                                                     [this](const auto&) { listView->SetActive(true); });
    }
    if (failureView) {
        CrossPromotionState::FailedGameEvent().Add(this,
                                                   [this](const auto&) { failureView->SetActive(true); });
    }
    // With downloadOnEnable off and no fresh list, OnCacheFound raises nothing, so neither view is
    // turned on here.
    if (!downloadOnEnable || CrossPromotionState::games()) {
        CrossPromotionState::OnCacheFound();
    } else {
        GetGames();
    }
}

void ZeltCrossActions::GetGames() {
    // The kept list is not consulted here, only in Start. Without an HttpRequestCore neither event
    // is raised.
    if (const auto http = HttpRequestCore::Instance()) {
        http->HTTPPOST(CrossPromotionState::URL(), engine::HttpFields(),
                       {this,
                        [this](auto& response) {
                            if (response.Succeeded()) {
                                // A request that succeeded can still turn on failureView, since
                                // SuccesfullCall ends in FailedCall when the body holds no usable
                                // list.
                                Spawn(CrossPromotionState::SuccesfullCall(std::move(response.body)));
                            } else {
                                CrossPromotionState::FailedCall(response.error);
                            }
                        }},
                       {}, CrossPromotionState::mostReplyBytes);
    }
}

} // namespace trovelle
