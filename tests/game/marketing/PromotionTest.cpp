#include "engine/base/Files.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Http.hpp"
#include "engine/device/Preferences.hpp"
#include "game/marketing/crosspromo/CrossPromoManager.hpp"
#include "game/marketing/crosspromo/CrossPromoStorage.hpp"
#include "game/marketing/crosspromo/list/ZeltCrossPromo.hpp"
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
    EXPECT_FALSE(manager->ShowFullscreen());
    RunSeconds(1);

    for (const auto show : {&CrossPromoManager::ShowBanner, &CrossPromoManager::ShowIcon,
                            &CrossPromoManager::ShowPopup, &CrossPromoManager::ShowRectangle}) {
        ASSERT_TRUE((*manager.*show)(AdDirection::Top));
        RunSeconds(1);
        manager->GetComponentInChildren<CrossPromoItem>()->HideItem();
        RunSeconds(1);
        EXPECT_FALSE(manager->GetComponentInChildren<CrossPromoItem>());
        engine::Clock::Shift(TimeSpan::FromSeconds(56));
        EXPECT_FALSE(manager->ShowFullscreen());
        engine::Clock::Shift(TimeSpan::FromSeconds(3));
    }
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(manager->ShowFullscreen());
    manager->GetComponentInChildren<CrossPromoItem>()->HideItem();
    EXPECT_EQ(closed, 1);
}

TEST(CrossPromo, AnUnusableAnswerIsNoConfiguration) {
    for (const char* answer : {"", "<html>", "[]", R"({"data": {"application": null}})",
                               R"({"data": {"application": {"crossSale": [{"weight": "x"}]}}})"}) {
        EXPECT_FALSE(CrossPromoConfig::FromAnswer(answer)) << answer;
    }
}

TEST(CrossPromo, MediaStaysInItsFolderAndGoesWhenUnlisted) {
    using CrossPromoStorage::MediaPath;
    for (const char* name : {"", "..", "a/b", "a\\b", "/etc"}) {
        EXPECT_FALSE(MediaPath(name, "a.png") || MediaPath("game", name)) << name;
    }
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
    CrossPromoStorage::CleanupCrossPromoStorage({app});
    EXPECT_TRUE(exists(kept));
    EXPECT_FALSE(exists(dropped) || exists(ofAnother.parent_path()));
}

TEST(GameList, LastsADayAndSurvivesJunk) {
    CrossPromotionState::SuccesfullCall(R"({"games": [{"name": "Crab Cove", "pk": 1}]})");
    CrossPromotionState::SuccesfullCall("<html>");
    CrossPromotionState::SuccesfullCall("{}");
    engine::Clock::Shift(TimeSpan::FromDays(1));
    EXPECT_EQ(CrossPromotionState::games().value().at(0).name, "Crab Cove");
    engine::Clock::Shift(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(CrossPromotionState::games());
}

TEST(GameList, TheStripHidesBannersThatItHasNoOtherGameFor) {
    const auto strip = support::Build(R"({
        "ZeltCrossPromo": { "gameName": "Trovelle", "banners": ["@A", "@B"] },
        "children": [{ "name": "A", "Image": {}, "DownloadedImage": {} },
                     { "name": "B", "Image": {}, "DownloadedImage": {} }] })");
    CrossPromotionState::SuccesfullCall(
        R"({"games": [{"name": "Trovelle"}, {"name": "Crab Cove", "androidLink": "https://store.example/crab"}]})");
    EXPECT_TRUE(strip->Find("A")->ActiveSelf());
    EXPECT_FALSE(strip->Find("B")->ActiveSelf());
    strip->GetComponent<ZeltCrossPromo>()->ClickBannerPromo(0);
    EXPECT_EQ(engine::Device::RecordedCalls().back(), "open https://store.example/crab");
}

} // namespace
} // namespace trovelle
