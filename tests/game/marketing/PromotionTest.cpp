/*
 * Exercises two sources of promotions for other games: the manager fed by a server configuration,
 * together with the folder its media lives in, and the list of games behind the banner strip. Both
 * keep their last answer as text in the preferences beside a time stamp, so the tests plant or
 * read those keys and move the clock to try age, size and junk. ConfigAnswer and GamesReply build
 * the answers, and their counts and paddings push against the limits on entries and bytes.
 */
#include "engine/base/Files.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Http.hpp"
#include "engine/device/Preferences.hpp"
#include "game/marketing/crosspromo/CrossPromoManager.hpp"
#include "game/marketing/crosspromo/CrossPromoStorage.hpp"
#include "game/marketing/crosspromo/list/CrossPromotionState.hpp"
#include "game/marketing/crosspromo/list/ZeltCrossPromo.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using engine::TimeSpan;
using support::RunSeconds;

TEST(CrossPromo, ShowsEveryKindFromTheServerAndKeepsThemApart) {
    const auto manager =
        support::Build(R"({ "use": "CrossPromo/Manager" })")->GetComponent<CrossPromoManager>();
    int closed = 0;
    CrossPromoItem::OnCloseCrossPromo->Add(manager, [&] { ++closed; });
    // Asked before a single frame has run, the manager has to refuse; the second that follows is
    // what makes the first show below succeed.
    EXPECT_FALSE(manager->ShowFullscreen());
    RunSeconds(1);

    // Pointers to member functions let one body run the four smaller kinds; fullscreen stands
    // apart because it is the one expected to raise the close event.
    for (const auto show : {&CrossPromoManager::ShowBanner, &CrossPromoManager::ShowIcon,
                            &CrossPromoManager::ShowPopup, &CrossPromoManager::ShowRectangle}) {
        ASSERT_TRUE((*manager.*show)(AdDirection::Top));
        RunSeconds(1);
        manager->GetComponentInChildren<CrossPromoItem>()->HideItem();
        RunSeconds(1);
        EXPECT_FALSE(manager->GetComponentInChildren<CrossPromoItem>());
        // The refusal after 56 seconds and the success after 3 more place the pause between two
        // promotions at about a minute. It is shared between the kinds: a banner just hidden holds
        // back a fullscreen too.
        engine::Clock::Shift(TimeSpan::FromSeconds(56));
        EXPECT_FALSE(manager->ShowFullscreen());
        engine::Clock::Shift(TimeSpan::FromSeconds(3));
    }
    // Hiding the four smaller kinds has not raised the close event; hiding the fullscreen one
    // below raises it once.
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(manager->ShowFullscreen());
    manager->GetComponentInChildren<CrossPromoItem>()->HideItem();
    EXPECT_EQ(closed, 1);
}

// Builds a well-formed answer with the given number of promoted games, and uses padding characters
// in the address field to add bytes without adding games.
std::string ConfigAnswer(size_t apps, size_t padding = 0) {
    std::string crossSale;
    for (size_t index = 0; index < apps; ++index) {
        crossSale += fmt::format("{}{{\"id\": \"game{}\", \"weight\": 1}}", index ? "," : "", index);
    }
    return fmt::format(R"({{"data": {{"application": {{"crossSale": [{}]}}, "cdnUrl": "{}"}}}})", crossSale,
                       std::string(padding, 'x'));
}

TEST(CrossPromo, AnUnusableAnswerIsNoConfiguration) {
    // The accepted case sits on the limit of 50 games and carries a little over 200 KiB, so the
    // refusals of 51 games and of 300 KiB below can be blamed on the count and the size alone.
    ASSERT_TRUE(CrossPromoConfig::FromAnswer(ConfigAnswer(50, 200 * 1024)));
    // Beyond what the promotions can show, or than a configuration takes, an answer is refused unread.
    for (const std::string& answer :
         {std::string(), std::string("<html>"), std::string("[]"),
          std::string(R"({"data": {"application": null}})"),
          std::string(R"({"data": {"application": {"crossSale": [{"weight": "x"}]}}})"), ConfigAnswer(51),
          ConfigAnswer(1, 300 * 1024)}) {
        EXPECT_FALSE(CrossPromoConfig::FromAnswer(answer)) << answer.substr(0, 100);
    }
}

TEST(CrossPromo, AConfigurationKeptLargerThanAnAnswerMayBeIsLetGoUnread) {
    engine::Preferences::SetString("CrossPromoManager.configData", ConfigAnswer(1, 4 << 20));
    // The stamp is the present moment in whole seconds since the Unix epoch, so the 4 MiB text
    // cannot be dropped merely for being old.
    engine::Preferences::SetString(
        "CrossPromoManager.configTimeStamp",
        std::to_string((engine::Clock::UtcNow() - engine::DateTime::UnixEpoch()).Ticks() /
                       TimeSpan::ticksPerSecond));
    support::Build(R"({ "use": "CrossPromo/Manager" })");
    RunSeconds(1);
    EXPECT_LT(engine::Preferences::GetString("CrossPromoManager.configData").size(),
              CrossPromoConfig::mostBytes);
    // The oversized text must not survive under a second key either, or it would go on filling the
    // preferences.
    EXPECT_FALSE(engine::Preferences::HasKey("Unreadable_CrossPromoManager.configData"));
}

TEST(CrossPromo, MediaStaysInItsFolderAndGoesWhenUnlisted) {
    using CrossPromoStorage::MediaPath;
    // These names are refused both as the game's folder and as the file's name, since either could
    // lead out of the media folder.
    for (const char* name : {"", "..", "a/b", "a\\b", "/etc"}) {
        EXPECT_FALSE(MediaPath(name, "a.png") || MediaPath("game", name)) << name;
    }
    // Percent-encoded slashes are not decoded, so the name remains a single path component and the
    // file still lands directly in "game".
    EXPECT_EQ(MediaPath("game", "..%2F..%2Fsave")->parent_path().filename(), "game");

    const auto kept = *MediaPath("game", "kept.png");
    const auto dropped = *MediaPath("game", "old.png");
    const auto ofAnother = *MediaPath("gone", "kept.png");
    for (const auto& file : {kept, dropped, ofAnother}) {
        ASSERT_TRUE(engine::WriteFile(file, "picture"));
    }
    CrossPromoPromotedApplication app;
    app.id = "game";
    app.media.emplace_back().filename = "kept.png";
    // With only kept.png of "game" listed, the unlisted file beside it goes, and so does the whole
    // folder of "gone", although its file has the listed name.
    CrossPromoStorage::CleanupCrossPromoStorage({app});
    EXPECT_TRUE(exists(kept));
    EXPECT_FALSE(exists(dropped) || exists(ofAnother.parent_path()));
}

// As the request's answer does: the reply is read on another thread.
void ListReply(std::string reply) {
    support::Build("{}")->Spawn(CrossPromotionState::SuccesfullCall(std::move(reply)));
    support::RunFrames(3);
}

std::string GamesReply(size_t count, std::string_view name = "Crab Cove") {
    std::string games;
    for (size_t index = 0; index < count; ++index) {
        games += fmt::format("{}{{\"name\": \"{}\"}}", index ? "," : "", name);
    }
    return fmt::format(R"({{"games": [{}]}})", games);
}

TEST(GameList, LastsADayAndSurvivesJunk) {
    ListReply(R"({"games": [{"name": "Crab Cove", "pk": 1}]})");
    int failures = 0;
    const auto listener = support::Build("{}");
    // The listener joins after the good reply, so the count covers the four junk replies. The 51
    // games are few bytes and break only the count; the 20 long names come to about 400 KiB and
    // break only the size.
    CrossPromotionState::FailedGameEvent().Add(listener, [&](const auto&) { ++failures; });
    // More games than the screens can show, or a reply of more bytes than a list takes, are not kept.
    for (std::string junk : {std::string("<html>"), std::string("{}"), GamesReply(51, "Many"),
                             GamesReply(20, std::string(20 * 1024, 'x'))}) {
        ListReply(std::move(junk));
    }
    EXPECT_EQ(failures, 4);
    // The stored text still has the length of the good reply, so a failed reply does not overwrite
    // the list already kept.
    EXPECT_EQ(engine::Preferences::GetString("ZELT_CROSS_PROMOTION_JSON_STRING").size(),
              std::string(R"({"games": [{"name": "Crab Cove", "pk": 1}]})").size());
    // The replies took a few frames.
    engine::Clock::Shift(TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1));
    EXPECT_EQ(CrossPromotionState::games().value().at(0).name, "Crab Cove");
    engine::Clock::Shift(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(CrossPromotionState::games());
}

TEST(GameList, LetsGoUnreadAListKeptLargerThanAReplyMayBe) {
    engine::Preferences::SetString("ZELT_CROSS_PROMOTION_LAST_UPDATED",
                                   NTimeManager::CurrentTime().ToString("yyyy-MM-dd HH:mm"));
    // At 22 bytes a game, this comes to about 440 KB. The stamp above is fresh, which rules out
    // age as the reason for dropping it.
    engine::Preferences::SetString("ZELT_CROSS_PROMOTION_JSON_STRING", GamesReply(20000));
    EXPECT_FALSE(CrossPromotionState::games());
    EXPECT_FALSE(engine::Preferences::HasKey("ZELT_CROSS_PROMOTION_JSON_STRING"));
}

TEST(GameList, TheStripHidesBannersThatItHasNoOtherGameFor) {
    const auto strip = support::Build(R"({
        "ZeltCrossPromo": { "gameName": "Trovelle", "banners": ["@A", "@B"] },
        "children": [{ "name": "A", "Image": {}, "DownloadedImage": {} },
                     { "name": "B", "Image": {}, "DownloadedImage": {} }] })");
    // The strip's own gameName is left out of the list, so Crab Cove fills banner A and nothing
    // remains for B.
    ListReply(
        R"({"games": [{"name": "Trovelle"}, {"name": "Crab Cove", "androidLink": "https://store.example/crab"}]})");
    EXPECT_TRUE(strip->Find("A")->ActiveSelf());
    EXPECT_FALSE(strip->Find("B")->ActiveSelf());
    strip->GetComponent<ZeltCrossPromo>()->ClickBannerPromo(0);
    EXPECT_EQ(engine::Device::RecordedCalls().back(), "open https://store.example/crab");
}

} // namespace
} // namespace trovelle
