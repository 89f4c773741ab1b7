/*
 * Waits a frame after the start, then reads the stored session number, reports the game's opening
 * if it is 1, and raises it for the next launch.
 */
#include "engine/Describe.hpp"
#include "game/AppInfo.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"

namespace trovelle {

/// Counts the launches, and reports the first.
class AdjustSessionTracking : public Component {
private:
    void Start() override { StartRoutine(CountSession()); }
    Task<> CountSession();

    // Shared by all instances, so loading the scene again does not count another session.
    static inline Global<bool> counted;
    PersistentVariable<int> totalSessionsVar;

    DESCRIBED(AdjustSessionTracking);
};

DESCRIBE(AdjustSessionTracking, Component) {
    type.Field("totalSessionsVar", &AdjustSessionTracking::totalSessionsVar).Required();
}

Task<> AdjustSessionTracking::CountSession() {
    co_await engine::NextFrame();
    if (std::exchange(*counted, true)) {
        co_return;
    }
    const int session = totalSessionsVar.Value();
    Log::Info("Session: {}", session);
    // Compares the number before the increment below. That increment makes it 2, so the next
    // launch no longer matches.
    if (session == 1) {
        QoAnalytics::Send("0_GameOpen", {{"Version", AppInfo::Version()}});
    }
    totalSessionsVar.Increment();
}

} // namespace trovelle
