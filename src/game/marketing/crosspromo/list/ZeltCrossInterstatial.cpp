/*
 * Picks one game from each list that arrives, loads its picture when asked to show it, and reveals
 * the root after a pause. The last picture that was small enough to keep lies in the preferences
 * with its store link, and stands in when a download fails. A list has to arrive while this is
 * enabled before TryShowPromo does anything.
 */
#include "game/marketing/crosspromo/list/ZeltCrossInterstatial.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Encoding.hpp"
#include "engine/base/Memory.hpp"
#include "engine/base/Random.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Http.hpp"
#include "engine/device/Preferences.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/crosspromo/DownloadedImage.hpp"
#include "services/Hosts.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;

// Stored together, so that the link is always that of the picture.
constexpr std::string_view linkKey = "WebLink";
constexpr std::string_view pictureKey = "ImgIntersitial";
constexpr float downloadTimeoutSeconds = 10;

} // namespace

DESCRIBE(ZeltCrossInterstatial, Component) {
    type.Field("background", &ZeltCrossInterstatial::background).Required();
    type.Field("root", &ZeltCrossInterstatial::root).Required();
    type.Field("gameName", &ZeltCrossInterstatial::gameName).Required();
    type.Field("loadingTimeLogo", &ZeltCrossInterstatial::loadingTimeLogo);
    type.Method("TryShowPromo", &ZeltCrossInterstatial::TryShowPromo);
    type.Method("ClickPromo", &ZeltCrossInterstatial::ClickPromo);
    type.Method("ClickBanner", &ZeltCrossInterstatial::ClickBanner);
}

void ZeltCrossInterstatial::OnEnable() {
    // Unlike ZeltCrossListener, this does not read the kept list itself; it waits for the next
    // event, which OnCacheFound or a new reply raises.
    CrossPromotionState::SuccessGamesEvent().Add(this, &ZeltCrossInterstatial::OnGamesAreReady);
}

void ZeltCrossInterstatial::OnDisable() {
    CrossPromotionState::SuccessGamesEvent().RemoveAll(this);
}

void ZeltCrossInterstatial::OnGamesAreReady(const ZeltGames& games) {
    game.reset();
    hasBeenLoaded = false;
    // With priorities 3, 2, 1 and 0, the first pass draws between the games of 3 and 2. The game
    // of 1 has a chance only when no other reaches 2, and the one of 0 never has.
    for (const int level : {2, 1}) {
        ZeltGames candidates = games;
        std::erase_if(candidates, [&](const ZeltGame& each) {
            return each.cross_promotion < level || each.name == gameName;
        });
        if (!candidates.empty()) {
            game = engine::Random::Pick(candidates);
            return;
        }
    }
}

void ZeltCrossInterstatial::TryShowPromo() {
    if (game && !showing.IsRunning() && !CCPA::isMinor()) {
        showing = StartRoutine(Showing());
    }
}

Task<> ZeltCrossInterstatial::Showing() {
    // The name is copied because a new list may replace or clear the game while this waits.
    const std::string name = game->name;
    // A picture already loaded is not fetched again until a new list arrives; after a failed load
    // the next call tries anew.
    hasBeenLoaded = hasBeenLoaded || co_await LoadPicture();
    // The pause starts once loading has ended, so it adds to the download's time.
    co_await engine::Seconds(loadingTimeLogo);
    if (hasBeenLoaded) {
        root->SetActive(true);
        ReportPromotion("Cross Promo Show", name);
    }
}

Task<bool> ZeltCrossInterstatial::LoadPicture() {
    // A copy, for the same reason as the name in Showing: the picture and the link must come from
    // one game.
    const ZeltGame chosen = *game;
    auto response =
        co_await engine::Http::Send({.url = services::Hosts::Url("gameList", chosen.intersitial),
                                     .timeoutSeconds = downloadTimeoutSeconds,
                                     .mostBytes = engine::Bitmap::MostFileBytes(background->PixelBound())});
    // Kept among the preferences, which every start reads whole: a picture of megabytes is shown, not kept.
    constexpr size_t mostKeptBytes = 1 << 20;
    const bool keepable = response.body.size() <= mostKeptBytes;
    // Copied before the body is moved into Decoded, which leaves nothing to store afterwards.
    const std::string kept = keepable ? response.body : "";
    auto downloaded = response.Succeeded() ? co_await DownloadedImage::Decoded(std::move(response.body),
                                                                               background->PixelBound())
                                           : std::nullopt;
    if (downloaded) {
        background->Show(std::move(*downloaded));
        if (keepable) {
            // The preferences hold text, and Base64 makes the bytes a third longer: 3 MB would
            // become 4 MB.
            Preferences::SetString(pictureKey, engine::ToBase64(kept));
        } else {
            // Otherwise an earlier game's picture would remain beside the link stored next.
            Preferences::DeleteKey(pictureKey);
        }
        Preferences::SetString(linkKey, chosen.androidLink);
        co_return true;
    }
    Log::Info("No internet conection or couldn't download the image");
    // An error's page may be megabytes, which the frame would take long to free.
    engine::LetGoOffFrame(std::move(response.body));
    // Reached when the download failed or its picture was refused. The stored link is left alone,
    // since it belongs to this picture.
    auto stored = co_await DownloadedImage::Decoded(
        engine::FromBase64(Preferences::GetString(pictureKey)).value_or(""), background->PixelBound());
    if (stored) {
        background->Show(std::move(*stored));
    }
    co_return stored.has_value();
}

void ZeltCrossInterstatial::ClickPromo() {
    if (game) {
        ClickBanner(game->name);
    }
    // The link comes from the preferences and not from the game, because the picture on screen may
    // be the stored one of an earlier game.
    engine::Device::OpenUrl(Preferences::GetString(linkKey));
}

} // namespace trovelle
