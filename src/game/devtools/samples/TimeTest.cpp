/*
 * Sets a short timer on the game clock and shows or logs what the clock knows of the day. The due
 * time is kept in the preferences while the timer is pending: SetTimer writes it, Start schedules
 * it again after a restart, and OnTimeUp removes it. The period methods turn a block's index into
 * a period name through PeriodOf.
 */
#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/shell/time/TimeConfiguration.hpp"

namespace trovelle {
namespace {

constexpr std::string_view prefKey = "TIME_MANAGER_TEST";
constexpr int timerSeconds = 5;

} // namespace

/// Tries out the game clock: a timer that outlasts a restart, and the periods of the day.
class TimeTest : public Component {
    void Start() override {
        // A missing or unreadable time parses to nothing, and then no timer is scheduled. The time
        // found may already have passed while the game was closed.
        if (const auto due = engine::DateTime::Parse(engine::Preferences::GetString(prefKey))) {
            Zelt::TimeManager()->ScheduleNewTask({this, &TimeTest::OnTimeUp}, *due);
        }
    }

    void SetTimer() {
        // A moment is stored, not the seconds left, so a restart does not prolong the wait. Set at
        // 12:00:00, it is due at 12:00:05, and a restart at 12:00:03 leaves 2 seconds.
        const engine::DateTime due = engine::Clock::Now().AddSeconds(timerSeconds);
        engine::Preferences::SetString(prefKey, due.ToString());
        Zelt::TimeManager()->ScheduleNewTask({this, &TimeTest::OnTimeUp}, due);
    }

    void OnTimeUp() {
        feedback->SetText("Time Up");
        // Otherwise the next Start would schedule the finished timer again.
        engine::Preferences::DeleteKey(prefKey);
    }

    void GetPeriodNameByBlock(int block) { feedback->SetText(PeriodOf(block)); }
    void GetTotalDays() { feedback->SetText(engine::ToText(NTimeManager::DayLenght())); }

    void GetArrangedInfo() {
        for (const TimeManagementUI& block : NTimeManager::Config()->GetArrangedTimeDay()) {
            Log::Info("{}", engine::EnumName(block.ownerPeriod));
        }
    }

    void GetCurrentBlock() {
        // The clock's time gives the index of a block, and the index gives the period's name.
        const int block = NTimeManager::Config()->GetCurrentTimePeriod(NTimeManager::CurrentTime());
        Log::Info("Curernt Block : {}", block);
        Log::Info("Curren Period Name : {}", PeriodOf(block));
    }

    static std::string PeriodOf(int block) {
        return engine::EnumName(NTimeManager::Config()->GetPeriobByBlockIndex(block));
    }

    Ref<engine::Text> feedback;

    DESCRIBED(TimeTest);
};

DESCRIBE(TimeTest, Component) {
    type.Field("feedback", &TimeTest::feedback).Required();
    type.Method("SetTimer", &TimeTest::SetTimer);
    type.Method("GetPeriodNameByBlock", &TimeTest::GetPeriodNameByBlock);
    type.Method("GetTotalDays", &TimeTest::GetTotalDays);
    type.Method("GetArrangedInfo", &TimeTest::GetArrangedInfo);
    type.Method("GetCurrentBlock", &TimeTest::GetCurrentBlock);
}

} // namespace trovelle
