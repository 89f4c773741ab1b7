/*
 * Counts the player's sessions in the save and reports their start and length to analytics. Awake
 * compares the saved date with the current time, updates the tally and stores both, so
 * CurrentSessions already includes the present session once this component has woken. The start is
 * announced only when the game's managers are ready, and the playing time is sent on quitting.
 */
#include "game/shell/sessions/SessionsManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Count.hpp"
#include "engine/device/Clock.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/pickups/gift/MirelGiftActivity.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr float announceDelaySeconds = 0.01f;

const SavedRecord<SessionData> savedSessions("User:Sessions");

} // namespace

// The record is a text, which a cheat, an old save or a cloud copy may have written with any number in it,
// and a tally below nothing is no tally.
DESCRIBE(SessionData) {
    type.Field("lastSessionDate", &SessionData::lastSessionDate);
    type.Field("userSessions", &SessionData::userSessions).Count();
}

DESCRIBE(SessionTimers, DataAsset) {
    type.Field("sessionTimers", &SessionTimers::sessionTimers).Required();
}

DESCRIBE(SessionsManager, Component) {
    type.Field("minToSession", &SessionsManager::minToSession);
    type.Field("sessionTimerData", &SessionsManager::sessionTimerData);
}

engine::DateTime SessionData::LastSessionDate() const {
    // A date that cannot be parsed counts as the earliest possible one, so the gap becomes huge
    // and a new session begins.
    return engine::DateTime::Parse(lastSessionDate).value_or(engine::DateTime::MinValue());
}

int SessionsManager::CurrentSessions() const {
    return savedSessions.Load().userSessions;
}

void SessionsManager::Awake() {
    SessionData data = savedSessions.Load();
    const engine::DateTime now = NTimeManager::CurrentTime();
    // The gap runs from the last waking, not the last counted session, because the date is stored
    // either way. With minToSession at 30, wakings at 12:00, 12:20 and 12:45 add nothing after the
    // first, as the gaps are 20 and 25 minutes.
    if ((now - data.LastSessionDate()).TotalMinutes() >= minToSession) {
        // Until the tutorial's blocks are all finished, a new session sets the tally to 1 instead
        // of raising it.
        data.userSessions = MirelTutorialController::AllBlocksFinished()
                                ? engine::AddToCount(data.userSessions, 1, "User:Sessions")
                                : 1;
    }
    data.lastSessionDate = now.ToString("o");
    savedSessions.Save(data);
    // Taken from the same clock that OnApplicationQuit reads, so that the difference is a true
    // length of play.
    sessionStart = engine::Clock::UtcNow();
    MirelGiftActivity::SessionReady->Add(this, [] { MirelGameManager::BalanceManager()->CheckLevelMGD(); });
}

void SessionsManager::Start() {
    StartRoutine(AnnounceSession());
}

Task<> SessionsManager::AnnounceSession() {
    co_await engine::EndOfFrame();
    MirelGameManager::WaitInitilized(announceDelaySeconds,
                                     {this, [] { QoAnalytics::Send("Session_Started"); }});
}

void SessionsManager::OnApplicationQuit() {
    QoAnalytics::Send("PlayTime", {{"TimeMinutes", (engine::Clock::UtcNow() - sessionStart).TotalMinutes()}});
}

} // namespace trovelle
