/*
 * Sends analytics events and user properties, and holds them in two bounded queues until
 * InitializeAnalytics has run. SendEvents completes an event before it queues it, so a late one
 * still carries the time and level of the moment it happened. SendEvent, EventLogin, GroupJoin and
 * the engine's events go through LogForAdult instead, which neither queues nor adds anything. The
 * opening tutorial is tracked through a saved flag: its progress is reported when the player
 * leaves, and its end when the flag turns true.
 */
#include "engine/base/Json.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Preferences.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/core/save/SavedPreference.hpp"
#include "game/shell/localization/LanguageDetect.hpp"
#include "game/tutorials/blocks/TutorialManager.hpp"

namespace trovelle {
namespace {

namespace AnalyticsLog = services::AnalyticsLog;
namespace Clock = engine::Clock;
namespace Preferences = engine::Preferences;
using services::AnalyticsEvent;
using services::AnalyticsParameters;

constexpr std::string_view leftAtKey = "ApplicationQuitPause";
// The queues never empty for someone who opts in again in the middle of a run.
constexpr size_t longestQueue = 1000;

Global<bool> analyticsInitialized;
Global<std::vector<AnalyticsEvent>> FIFOEvents;
Global<std::vector<std::pair<std::string, std::string>>> FIFOProperties;

void LogForAdult(const AnalyticsEvent& event) {
    // Asked again for each event, because the answer can change during a run.
    if (FirebaseManager::IsEnabled()) {
        AnalyticsLog::LogEvent(event);
    }
}

std::string TimeZoneText() {
    const int seconds = static_cast<int>(Clock::UtcOffset().TotalSeconds());
    // The sign is taken off first, as division and remainder of a negative number would put a
    // minus into each part. An offset of -12600 seconds gives "-03:30:00", and 19800 gives
    // "05:30:00".
    const int size = std::abs(seconds);
    return fmt::format("{}{:02}:{:02}:{:02}", seconds < 0 ? "-" : "", size / 3600, size / 60 % 60, size % 60);
}

std::string ParametersJson(const AnalyticsEvent& event) {
    engine::Json parameters = engine::Json::Object();
    for (const services::AnalyticsParameter& parameter : event.parameters) {
        parameters.Set(parameter.name, parameter.value);
    }
    return parameters.Dump();
}

/// Null once the opening tutorial is over.
VariableBase* UnfinishedTutorial() {
    // A save without this variable also gives null, and so counts as a finished tutorial.
    VariableBase* finished = SaveManager::GetPersistentVariableBase(FirebaseManager::FinishedTuto());
    return finished && !finished->GetValue<bool>() ? finished : nullptr;
}

void SendTutorialProgress(bool complete) {
    const TutorialBlock* last = TutorialManager::LastFinishedBlock();
    // AppStartEvent reads this time at a later start to work out how long the player was away.
    Preferences::SetString(leftAtKey, Clock::Now().ToString());
    Preferences::SetString("tutorialTracking", "true");
    FirebaseManager::SendEvents(
        "FTUE", {{"complete", complete ? "true" : "false"}, {"stepTutorial", last ? last->Order() : 0}});
}

void ReportLeaving() {
    // Nothing is sent before the first block is finished or after the tutorial has ended. Losing
    // the focus and quitting both come here, so one run can report the same step more than once.
    if (UnfinishedTutorial() && TutorialManager::LastFinishedBlock()) {
        SendTutorialProgress(false);
    }
}

void WatchForTutorialEnd() {
    // If the tutorial is already over, nothing is watched, and so later starts don't report its
    // end again.
    if (VariableBase* finished = UnfinishedTutorial()) {
        // The event also tells of writes that change nothing.
        finished->ChangeVariableEvent.Add(Callback<>::Unowned([reported = std::make_shared<bool>()] {
            // The flag is touched only once the tutorial is over: earlier writes stop at the first
            // condition, the first write after the end reports, and later ones find it set.
            if (!UnfinishedTutorial() && !std::exchange(*reported, true)) {
                FirebaseManager::FTUE();
            }
        }));
    }
}

} // namespace

bool FirebaseManager::AnalyticsInitialized() {
    return *analyticsInitialized;
}

engine::Guid FirebaseManager::FinishedTuto() {
    return *engine::Guid::Parse("91e28a3b-9a88-47c6-8d8c-975327751534");
}

void FirebaseManager::SendEvents(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (!IsEnabled()) {
        return;
    }
    AnalyticsEvent event{eventName,
                         {{"timeStamp", Clock::Now().ToString()},
                          {"Level", SaveManager::GetPersistentVariable<std::string>("System:Level", "0")},
                          {"userID", ""}}};
    // The caller's parameters come after the three common ones.
    event.parameters.insert(event.parameters.end(), parameters.begin(), parameters.end());
    if (*analyticsInitialized) {
        AnalyticsLog::LogEvent(event);
        Log::Info("Analytic: {} Data: {}", event.name, ParametersJson(event));
        return;
    }
    Log::Info("analyticsInitialized = false");
    // A full queue drops the newcomer: with 1000 waiting, the next event is lost and the oldest
    // stay.
    if (FIFOEvents->size() < longestQueue) {
        FIFOEvents->push_back(std::move(event));
    }
}

void FirebaseManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (!IsEnabled()) {
        return;
    }
    if (*analyticsInitialized) {
        AnalyticsLog::SetUserProperty(name, value);
    } else if (FIFOProperties->size() < longestQueue) {
        FIFOProperties->emplace_back(name, value);
    }
}

void FirebaseManager::SendEvent(const std::string& eventName, const std::string& parameterName, float value) {
    LogForAdult({eventName, {{parameterName, value}}});
}

void FirebaseManager::EventLogin() {
    LogForAdult({.name = "login"});
}

void FirebaseManager::GroupJoin(const std::string& groupName) {
    LogForAdult({"join_group", {{"group_id", groupName}}});
}

void FirebaseManager::AppStartEvent() {
    const engine::DateTime now = Clock::Now();
    // With no saved time, as on a first start, now stands in for it and time_since_last_session is
    // 0.
    const engine::DateTime leftAt = ReadSavedPreference<engine::DateTime>(leftAtKey).value_or(now);
    // The loading time counts from Start, which must have run before this is called.
    SendEvents("appStart", {{"loadingTime", (now - startingAppTime).TotalSeconds()},
                            {"time_since_last_session", (now - leftAt).TotalSeconds()}});
}

void FirebaseManager::FTUE() {
    SendTutorialProgress(true);
}

void FirebaseManager::OnApplicationFocus(bool focused) {
    if (focused) {
        SendEvents("OnFocusApp");
    } else {
        ReportLeaving();
    }
}

void FirebaseManager::OnApplicationQuit() {
    ReportLeaving();
}

void FirebaseAnalyticsManager::InitializeAnalytics() {
    // The order matters: someone for whom the backend is disabled must not set the flag, or a
    // later call, once it is enabled, would return here. The exchange makes every call after the
    // first successful one do nothing.
    if (!FirebaseManager::IsEnabled() || std::exchange(*analyticsInitialized, true)) {
        return;
    }
    AnalyticsLog::SetUserProperty("sign_up_method", "Google");
    AnalyticsLog::SetUserProperty("userTimeZone", TimeZoneText());
    AnalyticsLog::SetUserProperty("Language", LanguageDetect::GetISODevice());
    Log::Info("Firebase Analitics Initialized");
    WatchForTutorialEnd();

    // The flag is already true, so this goes out directly, ahead of what has waited.
    FirebaseManager::SendEvents("OnOpenApp");
    // These events already have their common parameters, so they go straight to the log; through
    // SendEvents they would get them twice. The exchange leaves the queue empty before the first
    // one is sent.
    for (const AnalyticsEvent& event : std::exchange(*FIFOEvents, {})) {
        AnalyticsLog::LogEvent(event);
    }
    // Queued properties follow the queued events, so those events are logged before these values
    // are set.
    for (const auto& [name, value] : std::exchange(*FIFOProperties, {})) {
        AnalyticsLog::SetUserProperty(name, value);
    }
}

void FirebaseAnalyticsManager::SendEngineAnalitics(const std::string& eventName,
                                                   const AnalyticsParameters& parameters) {
    // The engine's events need this switch as well as the check in LogForAdult.
    if (AnalyticsLog::EngineAnalyticsEnabled()) {
        LogForAdult({eventName, parameters});
    }
}

} // namespace trovelle
