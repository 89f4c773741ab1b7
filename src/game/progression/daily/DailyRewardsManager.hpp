#pragma once

#include "game/Common.hpp"
#include "game/core/save/PersistentVariable.hpp"

namespace trovelle {

/// What is saved of the login reward. The cycle only moves on by claiming, so a missed day loses nothing.
class DailyRewardState : public Component {
public:
    /// Also the position in the cycle.
    int DaysClaimed() const { return daysRewardedKey.Value(); }
    virtual bool WasRewardedToday() const { return wasRewardedTodayKey.Value(); }
    engine::DateTime NextDayReward() const { return NextDayRewardKey.Value(); }
    /// Records today's claim. The next is due from midnight.
    void Rewarded();
    /// Records today's claim, with the moment from whose calendar day on the next one is due.
    void RecordClaim(engine::DateTime nextReward);

protected:
    /// Whether the day of the next reward began at least this many days ago, or none was ever claimed.
    bool IsDueSince(int days) const;

    PersistentVariable<int> daysRewardedKey;
    PersistentVariable<bool> wasRewardedTodayKey;
    PersistentVariable<engine::DateTime> NextDayRewardKey;

    DESCRIBED(DailyRewardState);
};

/// Offers the login reward once a calendar day: when the game has started, or comes back to the front.
class DailyRewardsManager : public DailyRewardState {
public:
    bool IsDue() const { return IsDueSince(0); }
    void CheckDayReward();
    /// Opens the calendar, whether or not there is something to claim.
    void ShowDailyReward();

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    Task<> LoopToLaunchPopup();

    engine::Routine DelayToLaunch;

    DESCRIBED(DailyRewardsManager);
};

} // namespace trovelle
