/*
 * Saves the progress of the login reward and decides when to offer the next one. DailyRewardState
 * keeps the count of claims, the claimed flag and the next due moment; a claim writes all three.
 * DailyRewardsManager checks them at start and on return from a pause, waits for a calm moment,
 * and opens the popup. The HUD button opens the same popup at will and polls the due state for its
 * badge.
 */
#include "game/progression/daily/DailyRewardsManager.hpp"

#include "engine/Describe.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/CalmMoment.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/shell/time/TimersManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr double firstWaitSeconds = 2;
constexpr float badgeTickSeconds = 0.5f;

engine::DateTime Today() {
    return NTimeManager::CurrentTime().Date();
}

} // namespace

DESCRIBE(DailyRewardState, Component) {
    type.Field("daysRewardedKey", &DailyRewardState::daysRewardedKey).Required();
    type.Field("wasRewardedTodayKey", &DailyRewardState::wasRewardedTodayKey).Required();
    type.Field("NextDayRewardKey", &DailyRewardState::NextDayRewardKey).Required();
}

void DailyRewardState::Rewarded() {
    RecordClaim(Today().AddDays(1));
}

void DailyRewardState::RecordClaim(engine::DateTime nextReward) {
    wasRewardedTodayKey.SetValue(true);
    daysRewardedKey.Increment();
    NextDayRewardKey.SetValue(nextReward);
}

bool DailyRewardState::IsDueSince(int days) const {
    // Both sides are cut to midnight. After a claim on Monday at 23:50 the saved moment is Tuesday
    // 23:50, which counts as Tuesday 0:00: with 0 days the next is due from then on, with 1 day
    // from Wednesday.
    return DaysClaimed() == 0 || Today() >= NextDayReward().Date().AddDays(days);
}

DESCRIBE(DailyRewardsManager, DailyRewardState) {
    type.Method("CheckDayReward", &DailyRewardsManager::CheckDayReward);
    type.Method("ShowDailyReward", &DailyRewardsManager::ShowDailyReward);
}

void DailyRewardsManager::Start() {
    MirelGameManager::WaitInitilized(0, {this, &DailyRewardsManager::CheckDayReward});
}

void DailyRewardsManager::OnApplicationPause(bool paused) {
    if (!paused) {
        CheckDayReward();
    }
}

void DailyRewardsManager::CheckDayReward() {
    if (IsDue() && MirelTutorialController::AllBlocksFinished()) {
        wasRewardedTodayKey.SetValue(false);
        // Each return to the game may come through here, so the earlier wait is replaced and at
        // most one launch stays pending.
        DelayToLaunch.Stop();
        DelayToLaunch = StartRoutine(LoopToLaunchPopup());
    }
}

Task<> DailyRewardsManager::LoopToLaunchPopup() {
    co_await engine::Seconds(firstWaitSeconds);
    co_await CalmMoment();
    // Checked again because the player may have opened the calendar and claimed during the wait.
    if (IsDue()) {
        ShowDailyReward();
    }
}

void DailyRewardsManager::ShowDailyReward() {
    // Cancels a pending automatic launch when the HUD button got here first, so the popup is not
    // opened a second time.
    DelayToLaunch.Stop();
    // Midnight may have passed since the last check.
    wasRewardedTodayKey.SetValue(!IsDue());
    Log::Info("Launch daily");
    // The popup takes its claimed state from the flag, which therefore has to be written before it
    // opens.
    MirelGameManager::MainHud()->CallModalPopupWithName("DailyRewardPopup", true);
}

/// Keeps the same state without any screen, and renews it only after a whole day more.
class DailyRewardManager : public DailyRewardState {
public:
    bool WasRewardedToday() const override {
        // A read that may also write: an unset date becomes tomorrow, and an outdated flag is
        // cleared. While nothing has been claimed, IsDueSince is true and the answer is false.
        if (NextDayReward() == engine::DateTime::MinValue()) {
            NextDayRewardKey.SetValue(Today().AddDays(1));
        }
        if (IsDueSince(1)) {
            wasRewardedTodayKey.SetValue(false);
        }
        return DailyRewardState::WasRewardedToday();
    }

private:
    void OnEnable() override {
        Log::Info("Load daily rewards");
        if (!WasRewardedToday()) {
            Log::Info("Show popup");
        }
    }

    DESCRIBED(DailyRewardManager);
};

DESCRIBE(DailyRewardManager, DailyRewardState) {}

/// The HUD's way to the calendar, with a badge while a reward waits.
class DailyRewardButton : public Component {
    void Start() override {
        ShowBadge();
        TimersManager::SetLoopableTimer(badgeTickSeconds, {this, &DailyRewardButton::ShowBadge});
    }

    // Asks the dates rather than the saved flag, so the badge appears soon after midnight even if
    // no check has run since.
    void ShowBadge() { badge->SetActive(MirelGameManager::DailyRewardManager()->IsDue()); }
    void Open() { MirelGameManager::DailyRewardManager()->ShowDailyReward(); }

    Ref<Node> badge;

    DESCRIBED(DailyRewardButton);
};

DESCRIBE(DailyRewardButton, Component) {
    type.Field("badge", &DailyRewardButton::badge).Required();
    type.Method("Open", &DailyRewardButton::Open);
}

} // namespace trovelle
