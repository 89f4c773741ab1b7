/*
 * Checks what happens around the start of the game: comparing versions, wiping saves that are too
 * old, counting sessions and choosing the phase of the day. The tests prepare saved variables or
 * shift the clock, and then build the component, which does its work as it starts. Whether the
 * tutorial is over changes the outcome for both sessions and daylight, so the order of those calls
 * matters.
 */
#include <gmock/gmock.h>

#include "engine/device/Preferences.hpp"
#include "engine/render/Light.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/sessions/SessionsManager.hpp"
#include "game/shell/town/DayNightCycleManager.hpp"
#include "game/shell/versions/ResetDataFromSafeVersion.hpp"
#include "game/shell/versions/ZeltVersion.hpp"
#include "support/Frames.hpp"
#include "support/Tutorial.hpp"

namespace trovelle {
namespace {

using engine::TimeSpan;
using support::Build;

TEST(ZeltVersion, ComparesRunsOfDigitsAsNumbers) {
    // Anything but digits merely separates the parts, and missing parts are 0.
    EXPECT_EQ(ZeltVersion("v2 beta 3").ToString(), "2.3.0.0");
    // As text 0.9 would come after 0.12; as numbers 9 is below 12.
    EXPECT_LT(ZeltVersion("0.9.0"), ZeltVersion("0.12"));
    // The increment raises the last of the four parts, giving the next version above 0.12.0.0.
    EXPECT_EQ(++ZeltVersion("0.12"), ZeltVersion(0, 12, 0, 1));
}

TEST(ResetDataFromSafeVersion, WipesOnlySavesOfOldVersions) {
    for (const auto& [version, zoneAfterwards] : {std::pair("0.12", 11), std::pair("0.11.9", 0)}) {
        SaveManager::SetPersistentVariable("User:GameVersion", std::string(version));
        SaveManager::SetPersistentVariable("User:Zone", 11);
        // The values are serialized before the component is built, because building it is what
        // triggers the check. A zone of 11 survives under 0.12 and reads 0 after the wipe under
        // 0.11.9.
        SaveManager::Serialize();
        Build(R"({"ResetDataFromSafeVersion": {}})");
        EXPECT_EQ(SaveManager::GetPersistentVariable<int>("User:Zone"), zoneAfterwards) << version;
    }
}

TEST(ResetDataFromSafeVersion, TellsWhichBackupsTheNextStartWouldWipe) {
    // Each call adds to the same save and backs it up. Elements in braces are evaluated from left
    // to right, so the cases below are created in the order they are written.
    const auto backupOf = [](std::optional<std::string> version) {
        SaveManager::SetPersistentVariable("User:Zone", 11);
        if (version) {
            SaveManager::SetPersistentVariable("User:GameVersion", *version);
        }
        SaveManager::Serialize();
        return SaveManager::MakeBackup();
    };
    // Without a version first: once saved, it stays in the list.
    const std::pair<std::string, bool> cases[] = {
        {backupOf(std::nullopt), true},
        {backupOf("0.11.9"), true},
        {backupOf("0.12"), false},
        {"[]", true},
        // What is no list is refused as damaged instead.
        {"", false},
        {"[{", false},
    };
    for (const auto& [backup, wiped] : cases) {
        EXPECT_EQ(ResetDataFromSafeVersion::WouldWipe(backup), wiped) << backup;
    }
}

TEST(SessionsManager, CountsStartsThatAreFarEnoughApartOnceTheTutorialIsOver) {
    // Each call builds a new manager, which stands for one start of the game that many minutes
    // after the previous one.
    const auto startAfter = [](int minutes) {
        engine::Clock::Shift(TimeSpan::FromMinutes(minutes));
        return Build(R"({"SessionsManager": {"minToSession": 30}})")
            ->GetComponent<SessionsManager>()
            ->CurrentSessions();
    };
    EXPECT_EQ(startAfter(0), 1);
    // An hour is well over the minimum of 30 minutes, yet the start is not counted because the
    // tutorial is still running.
    EXPECT_EQ(startAfter(60), 1);
    support::FinishTutorial();
    // The gap runs from the previous start, counted or not: two starts 29 minutes apart add
    // nothing though 58 minutes have passed, and the one after 30 makes it 2.
    EXPECT_EQ(startAfter(29), 1);
    EXPECT_EQ(startAfter(29), 1);
    EXPECT_EQ(startAfter(30), 2);
}

TEST(SessionsManager, TheTallyNeitherGoesBelowNothingNorWraps) {
    support::FinishTutorial();
    const int most = std::numeric_limits<int>::max();
    // The largest int stays where it is instead of wrapping, -5 is taken as 0 and becomes 1, and
    // one below the largest still goes up.
    for (const auto& [saved, counted] :
         {std::pair(most, most), std::pair(-5, 1), std::pair(most - 1, most)}) {
        SaveManager::SetPersistentVariable(
            "User:Sessions", fmt::format(R"({{"lastSessionDate":"","userSessions":{}}})", saved));
        // The shift is longer than the minimum, so each of these starts would be counted.
        engine::Clock::Shift(TimeSpan::FromMinutes(60));
        const auto sessions =
            Build(R"({"SessionsManager": {"minToSession": 30}})")->GetComponent<SessionsManager>();
        EXPECT_EQ(sessions->CurrentSessions(), counted) << saved;
        EXPECT_THAT(SaveManager::GetPersistentVariable<std::string>("User:Sessions"),
                    testing::HasSubstr(fmt::format(R"("userSessions":{})", counted)));
    }
}

TEST(DayNightCycleManager, KeepsNoonDuringTheTutorialAndThenLightsLampsAtNight) {
    // The clock stands at night from here on, so the Day below is due to the tutorial and not to
    // the hour.
    engine::Clock::Shift(TimeSpan::FromHours(13));
    const auto cycle =
        Build(R"({"use": "scenes/game/world/Daylight"})")->GetComponent<DayNightCycleManager>();
    const auto lamp = Build(R"({"SecundaryLighting": {"lights": ["@Glow"], "disableOnDay": true},
                                "children": [{"name": "Glow", "Light": {}}]})")
                          ->GetComponentInChildren<engine::Light>();
    support::RunFrames();
    EXPECT_EQ(cycle->CurrentPhase()->PhaseName, "Day");
    EXPECT_FALSE(lamp->IsActiveAndEnabled());

    support::FinishTutorial();
    // Asks for the phase again at once instead of waiting for the cycle to do so. The lamp, which
    // is off by day, has to follow without further frames.
    cycle->UpdatePhase();
    EXPECT_EQ(cycle->CurrentPhase()->PhaseName, "Night");
    EXPECT_TRUE(lamp->IsActiveAndEnabled());
    EXPECT_GT(lamp->Intensity(), 0);
}

} // namespace
} // namespace trovelle
