/*
 * Turns the game's events and user properties into calls of `FirebaseManager`, and keeps the
 * session, install and advert counts in the preferences. `SendEvent` asks for consent and passes
 * through `SendFirebase`, which makes every value a text, while the advert and currency events
 * pass through `Track`, which leaves the values as they are. Both paths end at `UsesBackend`, the
 * switch that a scene can set. `SessionStart` reports the stored counts as user properties.
 */
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Preferences.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/marketing/consent/CCPA.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;
using engine::DateTime;

constexpr std::string_view sessionsKey = "Analytics.User.Total_Sessions";
constexpr std::string_view installTimeKey = "Analytics.User.Install_TimeStamp";
constexpr std::string_view adsWatchedKey = "Analytics.User.Total_Ads_Watched";
// The comparison is strict, so a name of 39 code points passes and one of 40 does not.
constexpr size_t eventNameLimit = 40;

int Increment(std::string_view key) {
    const int count = Preferences::GetInt(key) + 1;
    Preferences::SetInt(key, count);
    return count;
}

/// In UTC. The first call stores it.
DateTime InstallTime() {
    // Stored as text because the seconds are a 64-bit number. A text that does not parse is
    // treated like a missing one: the present moment replaces it, and the installation counts as
    // new from then on.
    auto seconds = engine::ParseLong(Preferences::GetString(installTimeKey));
    if (!seconds) {
        seconds = static_cast<int64_t>((engine::Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
        Preferences::SetString(installTimeKey, engine::ToText(*seconds));
    }
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(*seconds));
}

// Earning and spending share these parameters, so only the event's name tells the direction.
AnalyticsParameters CurrencyParameters(const std::string& currencyName, int amount, const std::string& item) {
    return {{"virtual_currency_name", currencyName}, {"value", amount}, {"item_name", item}};
}

} // namespace

DESCRIBE(ZMAnalyticsAdapter, Component) {
    type.Field("usesFirebaseAnalytics", &ZMAnalyticsAdapter::usesFirebaseAnalytics);
}

bool ZMAnalyticsAdapter::IsEnabled() {
    return !CCPA::isMinor();
}

// Without an instance in the scene the backend is used; only an existing component with its field
// cleared turns it off.
bool ZMAnalyticsAdapter::UsesBackend() {
    return !Existing() || Existing()->usesFirebaseAnalytics;
}

bool ZMAnalyticsAdapter::IsEventNameValid(std::string_view eventName) {
    // Counts code points and not bytes, so an accented letter weighs as much as a plain one.
    return engine::CountCodePoints(eventName) < eventNameLimit;
}

void ZMAnalyticsAdapter::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (IsEnabled()) {
        SendFirebase(eventName, parameters);
    }
}

void ZMAnalyticsAdapter::SendFirebase(const std::string& eventName, const AnalyticsParameters& parameters) {
    AnalyticsParameters texts;
    for (const auto& parameter : parameters) {
        // A nameless parameter is dropped on its own; the event still goes out with the rest.
        if (!parameter.name.empty()) {
            texts.emplace_back(parameter.name, parameter.ValueText());
        }
    }
    if (UsesBackend()) {
        FirebaseManager::SendEvents(eventName, texts);
    }
}

void ZMAnalyticsAdapter::SendEventTo(const std::string& eventName, const AnalyticsParameters& parameters,
                                     const std::vector<AnalyticProviders>& providers) {
    // Providers other than the backend are passed over in silence here, unlike in the overload
    // without parameters. A backend listed twice sends the event twice.
    for (const AnalyticProviders provider : providers) {
        if (provider == AnalyticProviders::Backend) {
            SendFirebase(eventName, parameters);
        }
    }
}

void ZMAnalyticsAdapter::SendEventTo(const std::string& eventName,
                                     const std::vector<AnalyticProviders>& providers) {
    for (const AnalyticProviders provider : providers) {
        if (provider == AnalyticProviders::Backend) {
            SendFirebase(eventName, {});
        } else if (provider == AnalyticProviders::Engine || provider == AnalyticProviders::AdMediation) {
            Log::Warning("{} analytics is not supported at the moment", engine::EnumName(provider));
        } else {
            // Thrown from inside the loop, so providers listed before the bad number have already
            // been handled.
            throw std::out_of_range("There is no analytics provider " + engine::EnumName(provider));
        }
    }
}

void ZMAnalyticsAdapter::SetUserProperty(const std::string& name, const std::string& value) {
    if (!IsEnabled()) {
        return;
    }
    Log::Info("Analytics. SetUserProperty: '{}', value: {}", name, value);
    if (UsesBackend()) {
        FirebaseManager::SetUserProperty(name, value);
    }
}

void ZMAnalyticsAdapter::SessionStart(const UserProperties& gameProperties) {
    // Read before anything else, because on the first session this call stores the install time.
    // The days below are then counted from a moment just past and come out as 0.
    const DateTime installed = InstallTime();
    // The argument is evaluated before `SetUserProperty` checks for a minor, so sessions are
    // counted on the device even while nothing is sent.
    SetUserProperty("user_total_sessions", engine::ToText(Increment(sessionsKey)));
    SetUserProperty("user_install_days", engine::ToText((engine::Clock::UtcNow() - installed).Days()));
    SetUserProperty("user_install_date", installed.ToString("yyyyMMdd"));
    SetUserProperty("user_total_ads_watched", engine::ToText(Preferences::GetInt(adsWatchedKey)));
    // Sent last, after the properties that this class works out itself.
    for (const auto& [name, value] : gameProperties) {
        SetUserProperty(name, value);
    }
}

void ZMAnalyticsAdapter::TrackAdImpressionEvent(const std::string& adSource, const std::string& placementName,
                                                const std::string& adFormat, double revenue,
                                                const std::string& adName) {
    // The new total is not part of this event; it reaches the backend as `user_total_ads_watched`
    // at the next `SessionStart`.
    Increment(adsWatchedKey);
    Track({"ad_impression",
           {{"ad_platform", "local"},
            {"ad_source", adSource},
            {"placement_name", placementName},
            {"ad_format", adFormat},
            {"currency", "USD"},
            {"value", revenue},
            {"ad_name", adName}}});
}

void ZMAnalyticsAdapter::TrackCurrencyEarnedEvent(const std::string& currencyName, int amount,
                                                  const std::string& source) {
    Track({"earn_virtual_currency", CurrencyParameters(currencyName, amount, source)});
}

void ZMAnalyticsAdapter::TrackCurrencySpentEvent(const std::string& currencyName, int amount,
                                                 const std::string& sink) {
    Track({"spend_virtual_currency", CurrencyParameters(currencyName, amount, sink)});
}

// Passes the parameters on untouched, so that a revenue of 0.02 stays a number for the backend.
// Only the log line uses their texts.
void ZMAnalyticsAdapter::Track(const services::AnalyticsEvent& event) {
    std::vector<std::string> listed;
    for (const auto& parameter : event.parameters) {
        listed.push_back(parameter.name + ": " + parameter.ValueText());
    }
    // Doubled braces print as single ones, as in "Params: { value: 5, item_name: chest }".
    Log::Info("Analytics. Event: '{}', Params: {{ {} }}", event.name, engine::Join(listed, ", "));
    if (UsesBackend()) {
        FirebaseManager::SendEvents(event.name, event.parameters);
    }
}

} // namespace trovelle
