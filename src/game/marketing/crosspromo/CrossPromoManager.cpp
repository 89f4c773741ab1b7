#include "game/marketing/crosspromo/CrossPromoManager.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Encoding.hpp"
#include "engine/base/Files.hpp"
#include "engine/base/Memory.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Http.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/crosspromo/CrossPromoStorage.hpp"
#include "services/Hosts.hpp"

#include <memory>

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;
using engine::HttpRequest;

constexpr std::string_view configKey = "CrossPromoManager.configData";
constexpr std::string_view configTimeKey = "CrossPromoManager.configTimeStamp";
constexpr std::string_view impressionTimeKey = "CrossPromoManager.lastImpressionTimeStamp";

int64_t UnixSeconds() {
    return (engine::Clock::UtcNow() - engine::DateTime::UnixEpoch()).Ticks() /
           engine::TimeSpan::ticksPerSecond;
}

void StampTime(std::string_view key) {
    Preferences::SetString(key, std::to_string(UnixSeconds()));
}

std::optional<int64_t> SecondsSince(std::string_view key) {
    const auto then = engine::ParseLong(Preferences::GetString(key));
    return then ? std::optional(UnixSeconds() - *then) : std::nullopt;
}

// Read off the frame, as an answer is: a kept configuration may be as large as any answer taken.
Task<std::optional<CrossPromoConfig>> StoredConfig() {
    auto text = std::make_shared<std::string>(Preferences::GetString(configKey));
    // One kept by an earlier version may be of any size, and a copy set aside would be as large again.
    if (text->size() > CrossPromoConfig::mostBytes) {
        Log::Info("[CrossPromo] the kept configuration is {} bytes; it is let go unread", text->size());
        Preferences::DeleteKey(configKey);
        co_return std::nullopt;
    }
    auto config = std::make_shared<std::optional<CrossPromoConfig>>();
    co_await engine::Http::OffFrame([text, config] { *config = CrossPromoConfig::FromAnswer(*text); });
    if (!*config && !text->empty()) {
        SaveManager::KeepUnreadable(configKey, *text, "it is no configuration");
    }
    co_return std::move(*config);
}

std::string Address(std::string_view path) {
    return services::Hosts::Url("crossPromo", path);
}

HttpRequest ConfigRequest(const std::string& storeId) {
    return {.url = Address("/graphql"),
            .method = "POST",
            .headers = {{"Content-Type", "application/json; charset=UTF-8"}},
            .body = R"({"query": "query { application(googleId: \")" + storeId +
                    R"(\") { id name googleId spacingLength crossSale { id name googleId media { filename )"
                    R"(imageSize enabled } weight clickUrl impressionUrl} }, cdnUrl } "})",
            // A longer one is refused anyway: it is neither held nor freed.
            .mostBytes = CrossPromoConfig::mostBytes};
}

bool IsOnDisk(const std::filesystem::path& file) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(file, unreadable);
}

bool IsInstalled(const CrossPromoPromotedApplication& app) {
    const bool installed = engine::Device::IsAppInstalled(app.googleId);
    if (installed) {
        Log::Info("[CrossPromo] app {} won't be advertised as already installed", app.id);
    }
    return installed;
}

// A picture longer than its slot takes is stopped as it comes: seven of them, each decoded by the way up to
// the most that any answer may be, had taken hundreds of megabytes together.
Task<bool> Download(std::string url, std::filesystem::path file, Vec2i shape) {
    HttpRequest request = HttpRequest::Get(url);
    request.mostBytes = engine::Bitmap::MostFileBytes(PromotionPicture::PixelBound(shape));
    auto response = co_await engine::Http::Send(std::move(request));
    if (!response.Succeeded()) {
        Log::Info("[CrossPromo] image url {} not downloaded: {}", url, response.error);
    }
    if (!response.Succeeded() || !CrossPromoStorage::HasRoomFor(response.body.size())) {
        engine::LetGoOffFrame(std::move(response.body));
        co_return false;
    }
    // Written off the frame, as a picture may be megabytes; the work lets them go too.
    auto written = std::make_shared<bool>(false);
    co_await engine::Http::OffFrame(
        [bytes = std::move(response.body), file, written] { *written = engine::WriteFile(file, bytes); });
    if (!*written) {
        co_return false;
    }
    Log::Info("[CrossPromo] image url {} saved to {}", url, file.string());
    co_return true;
}

} // namespace

DESCRIBE(CrossPromoManager, Component) {
    type.Field("configCacheTime", &CrossPromoManager::configCacheTime);
    type.Field("largeBanner", &CrossPromoManager::largeBanner).Required();
    type.Field("icon", &CrossPromoManager::icon).Required();
    type.Field("rectangle", &CrossPromoManager::rectangle).Required();
    type.Field("popup", &CrossPromoManager::popup).Required();
    type.Field("fullscreen", &CrossPromoManager::fullscreen).Required();
}

void CrossPromoManager::Awake() {
    LastingSingleton::Awake();
    if (IsInstance()) {
        random = engine::RandomGenerator(engine::Clock::Now().Ticks());
        Spawn(LoadConfigIfNecessary());
    }
}

Task<> CrossPromoManager::LoadConfigIfNecessary() {
    const auto age = SecondsSince(configTimeKey);
    auto stored = age ? co_await StoredConfig() : std::nullopt;
    if (!stored) {
        Log::Info("[CrossPromo] Config is empty, requesting new");
    } else if (*age >= configCacheTime) {
        Log::Info("Config is: {} seconds old, requesting new", *age);
    } else {
        Log::Info("[CrossPromo] Using existent config file from {} as its only {} seconds old",
                  Preferences::GetString(configTimeKey), *age);
        ActivateConfig(std::move(*stored));
        co_return;
    }
    co_await LoadConfig();
}

Task<> CrossPromoManager::LoadConfig() {
    const auto id = engine::Assets::Load<CrossPromoID>("CrossPromo/CrossPromoID");
    if (!id || id->googleId.empty()) {
        Log::Error("[CrossPromo] Store id isn't set. Cross Promo will not work.");
        co_return;
    }
    const auto response =
        std::make_shared<engine::HttpResponse>(co_await engine::Http::Send(ConfigRequest(id->googleId)));
    // Read off the frame: whoever answers in place of the server may send megabytes.
    auto answer = std::make_shared<std::optional<CrossPromoConfig>>();
    if (response->Succeeded()) {
        co_await engine::Http::OffFrame([response, answer] {
            *answer = CrossPromoConfig::FromAnswer(response->body);
            // One that is not taken is let go here, since megabytes freed on the frame would hold it.
            if (!*answer) {
                std::string().swap(response->body);
            }
        });
    }
    if (!*answer) {
        Log::Error("[CrossPromo] API Error: {}",
                   response->Succeeded() ? "The answer is unusable" : response->error);
        co_return;
    }
    Preferences::SetString(configKey, response->body);
    StampTime(configTimeKey);
    Preferences::Flush();
    ActivateConfig(std::move(**answer));
}

void CrossPromoManager::ActivateConfig(CrossPromoConfig answer) {
    config = std::move(answer);
    Log::Info("[CrossPromo] Activating new config with {} cross apps", config->application.crossSale.size());
    Spawn(PrepareAds());
}

// Going through the games of a large configuration for each size, and the folder of pictures, costs a frame
// some tens of milliseconds: each size has a frame of its own.
Task<> CrossPromoManager::PrepareAds() {
    CrossPromoStorage::CleanupCrossPromoStorage(config->application.crossSale);
    for (const Size size : {Size::InterstitialLandscape, Size::InterstitialPortrait, Size::Rectangle,
                            Size::LargeBanner, Size::InlineRectangle, Size::Banner, Size::Icon}) {
        co_await engine::NextFrame();
        Spawn(PrepareNextAd(size));
    }
}

Task<> CrossPromoManager::PrepareNextAd(Size size) {
    const std::string_view sizeName = CrossPromoMedia::ImageSizeName(size);
    const App* app = ChooseAppForAd(size);
    if (!app) {
        Log::Info(
            "[CrossPromo] Can't prepare next ad for placement: {}. There are no apps with media of such "
            "dimension",
            sizeName);
        co_return;
    }
    const CrossPromoMedia* media = ChooseMediaBySize(*app, size);
    if (!media) {
        Log::Info(
            "[CrossPromo]  Can't prepare next ad for placement: {}. There are no media of such a size for "
            "app {}",
            sizeName, app->name);
        co_return;
    }
    const auto file = CrossPromoStorage::MediaPath(app->id, media->filename);
    if (!file) {
        Log::Warning("[CrossPromo] refused the media name {}/{}", app->id, media->filename);
        co_return;
    }
    const std::string path =
        config->cdnUrl + engine::UrlEncode(app->id) + "/" + engine::UrlEncode(media->filename);
    // The configuration may be replaced while this waits.
    const App chosen = *app;
    const Vec2i shape = CrossPromoMedia::ImageSizePixels(size);
    if (!IsOnDisk(*file) && !co_await Download(Address(path), *file, shape)) {
        co_return;
    }
    // Decoded now, off the frame, so that showing it later costs no frame more than a few milliseconds.
    auto read = std::make_shared<PromotionPicture>();
    co_await engine::Http::OffFrame(
        [read, file = *file, shape] { *read = PromotionPicture::Read(file, shape); });
    nextAds[size] = {chosen, *file, std::move(*read)};
}

const CrossPromoManager::App* CrossPromoManager::ChooseAppForAd(Size size) {
    // Each game replaces the choice so far by its share of the weight so far, which is a fair draw.
    const App* chosen = nullptr;
    double totalWeight = 0;
    for (const App& app : config->application.crossSale) {
        const bool hasSize = std::ranges::count(app.media, CrossPromoMedia::ImageSizeString(size),
                                                &CrossPromoMedia::imageSize) > 0;
        if (app.weight > 0 && hasSize && !IsInstalled(app)) {
            totalWeight += app.weight;
            chosen = random.Value() * totalWeight < app.weight ? &app : chosen;
        }
    }
    return chosen;
}

const CrossPromoMedia* CrossPromoManager::ChooseMediaBySize(const App& app, Size size) {
    std::vector<const CrossPromoMedia*> candidates;
    for (const CrossPromoMedia& media : app.media) {
        if (media.enabled && media.imageSize == CrossPromoMedia::ImageSizeString(size)) {
            candidates.push_back(&media);
        }
    }
    return candidates.empty() ? nullptr : candidates[random.Next(static_cast<int>(candidates.size()))];
}

bool CrossPromoManager::ShowFullscreen(Ref<Node> parent) {
    const bool portrait = engine::Screen::Height() >= engine::Screen::Width();
    return Show(fullscreen, portrait ? Size::InterstitialPortrait : Size::InterstitialLandscape,
                AdDirection::None, parent);
}

bool CrossPromoManager::Show(Ref<CrossPromoItem> original, Size size, AdDirection direction,
                             Ref<Node> parent) {
    Ref<CrossPromoItem>& item = items[size];
    if (!item) {
        item = engine::Instantiate(original, GetNode());
    }
    // Not const, so that its picture of millions of pixels is moved to the item rather than copied.
    auto ad = config && !IsTooEarly() ? TakeNextAd(size) : std::nullopt;
    if (!ad) {
        item->HideItem();
        return false;
    }
    // A frame without its picture or its link is no promotion: shown whole or not at all.
    const auto flaw = item->SetData(ad->app, std::move(ad->picture));
    if (!flaw) {
        StampTime(impressionTimeKey);
        Log::Info("[CrossPromo] showing ad of size {} for {}", CrossPromoMedia::ImageSizeName(size),
                  ad->app.id);
        item->ShowItem(direction, parent);
        Spawn(ReportImpression(ad->app));
    } else {
        Log::Warning("[CrossPromo] won't show ad of size {} for {}, as {}",
                     CrossPromoMedia::ImageSizeName(size), ad->app.id, flaw->why);
    }
    if (flaw && flaw->ofPicture) {
        std::error_code ignored;
        std::filesystem::remove(ad->file, ignored);
    }
    Spawn(PrepareNextAd(size));
    return !flaw;
}

bool CrossPromoManager::IsTooEarly() const {
    const int spacing = config->application.spacingLength;
    const auto elapsed = SecondsSince(impressionTimeKey);
    if (spacing == 0 || !elapsed || *elapsed >= spacing) {
        return false;
    }
    Log::Warning("[CrossPromo] too early to show new ad, seconds since last impression: {} (waiting: {})",
                 *elapsed, spacing);
    return true;
}

std::optional<CrossPromoManager::NextAd> CrossPromoManager::TakeNextAd(Size size) {
    auto prepared = nextAds.extract(size);
    if (!prepared) {
        Log::Info("[CrossPromo] not ready to show ad for placement: {}",
                  CrossPromoMedia::ImageSizeName(size));
        Spawn(PrepareNextAd(size));
        return std::nullopt;
    }
    return std::move(prepared.mapped());
}

Task<> CrossPromoManager::ReportImpression(App app) {
    if (app.impressionUrl.empty() || CCPA::isMinor()) {
        co_return;
    }
    // The answer is a count, quoted in the log.
    constexpr size_t mostImpressionBytes = 64 << 10;
    HttpRequest request = HttpRequest::Get(Address(app.impressionUrl));
    request.mostBytes = mostImpressionBytes;
    auto response = co_await engine::Http::Send(std::move(request));
    if (response.Succeeded()) {
        Log::Info("[CrossPromo] Impression tracking Received: {} for app: {}", engine::Excerpt(response.body),
                  app.name);
    } else {
        Log::Error("[CrossPromo] Impression tracking {}Error: {} for app: {}",
                   response.result == engine::HttpResult::ProtocolError ? "HTTP " : "", response.error,
                   app.name);
    }
    // Whoever answers may send megabytes, which the frame would take long to free.
    engine::LetGoOffFrame(std::move(response.body));
}

} // namespace trovelle
