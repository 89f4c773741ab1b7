#include "game/shell/sessions/SessionsManager.hpp"

#include "engine/Describe.hpp"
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

/// The saved record, its tally held like the game's declared counts: the record is a text, which a cheat, an
/// old save or a cloud copy may have written with any number in it, and a tally below nothing is no tally.
SessionData LoadSessions() {
    SessionData data = savedSessions.Load();
    if (data.userSessions < 0) {
        Log::Warning("User:Sessions is a count, which cannot be {}; 0 is kept", data.userSessions);
        data.userSessions = 0;
    }
    return data;
}

/// One more session, or as many as an int can count, so that the tally never wraps round to below nothing.
int OneMoreSession(int sessions) {
    if (sessions == std::numeric_limits<int>::max()) {
        Log::Warning("User:Sessions is at the most that it can count, {}", sessions);
        return sessions;
    }
    return sessions + 1;
}

} // namespace

DESCRIBE(SessionData) {
    type.Field("lastSessionDate", &SessionData::lastSessionDate);
    type.Field("userSessions", &SessionData::userSessions);
}

DESCRIBE(SessionTimers, DataAsset) {
    type.Field("sessionTimers", &SessionTimers::sessionTimers).Required();
}

DESCRIBE(SessionsManager, Component) {
    type.Field("minToSession", &SessionsManager::minToSession);
    type.Field("sessionTimerData", &SessionsManager::sessionTimerData);
}

engine::DateTime SessionData::LastSessionDate() const {
    return engine::DateTime::Parse(lastSessionDate).value_or(engine::DateTime::MinValue());
}

int SessionsManager::CurrentSessions() const {
    return LoadSessions().userSessions;
}

void SessionsManager::Awake() {
    SessionData data = LoadSessions();
    const engine::DateTime now = NTimeManager::CurrentTime();
    if ((now - data.LastSessionDate()).TotalMinutes() >= minToSession) {
        data.userSessions =
            MirelTutorialController::AllBlocksFinished() ? OneMoreSession(data.userSessions) : 1;
    }
    data.lastSessionDate = now.ToString("o");
    savedSessions.Save(data);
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
