#pragma once

#include "game/core/generic/Singleton.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"

namespace trovelle {

/// Only the backend's analytics receive events.
NAMED_ENUM(AnalyticProviders, Engine, Backend, AdMediation);

/// Hands events and user properties on to the backend, unless the player is a minor. A scene only needs this
/// component to switch that off.
class ZMAnalyticsAdapter : public LastingSingleton<ZMAnalyticsAdapter> {
public:
    using UserProperties = std::vector<std::pair<std::string, std::string>>;

    static bool IsEnabled();
    static bool IsEventNameValid(std::string_view eventName);

    /// Parameters without a name are left out, and the others become texts.
    static void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters = {});
    static void SendEventTo(const std::string& eventName, const AnalyticsParameters& parameters,
                            const std::vector<AnalyticProviders>& providers);
    /// Warns of the providers that take no events, and throws for a number that is none.
    static void SendEventTo(const std::string& eventName, const std::vector<AnalyticProviders>& providers);
    static void SetUserProperty(const std::string& name, const std::string& value);

    /// Counts a session, and sets the properties that describe this installation before the given ones.
    static void SessionStart(const UserProperties& gameProperties = {});
    static void TrackAdImpressionEvent(const std::string& adSource, const std::string& placementName,
                                       const std::string& adFormat, double revenue,
                                       const std::string& adName);
    static void TrackCurrencyEarnedEvent(const std::string& currencyName, int amount,
                                         const std::string& source);
    static void TrackCurrencySpentEvent(const std::string& currencyName, int amount, const std::string& sink);

private:
    static bool UsesBackend();
    static void SendFirebase(const std::string& eventName, const AnalyticsParameters& parameters);
    static void Track(const services::AnalyticsEvent& event);

    bool usesFirebaseAnalytics = true;

    DESCRIBED(ZMAnalyticsAdapter);
};

} // namespace trovelle
