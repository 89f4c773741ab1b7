#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// What is saved of the player's visits.
struct SessionData {
    engine::DateTime LastSessionDate() const;

    std::string lastSessionDate;
    int userSessions = 0;

    DESCRIBED(SessionData);
};

/// The minutes for which the title character's gift waits, by the number of gifts claimed today.
struct SessionTimers : DataAsset {
    std::vector<int> sessionTimers;

    DESCRIBED(SessionTimers);
};

/// Counts the player's sessions: starts of the game that come long enough after the one before.
class SessionsManager : public Component {
public:
    int CurrentSessions() const;
    Ref<SessionTimers> SessionTimerData() const { return sessionTimerData; }

private:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    Task<> AnnounceSession();

    float minToSession = 0;
    Ref<SessionTimers> sessionTimerData;
    engine::DateTime sessionStart;

    DESCRIBED(SessionsManager);
};

} // namespace trovelle
