/*
 * Sends events through `ZMAnalyticsAdapter`, and custom ones to the engine's own analytics, which
 * have a switch of their own.
 */
#include "game/marketing/analytics/QoAnalytics.hpp"

#include "engine/device/Preferences.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"

namespace trovelle {

void QoAnalytics::Send(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (!eventName.empty()) {
        ZMAnalyticsAdapter::SendEvent(eventName, parameters);
    }
}

void QoAnalytics::SendTutorialEvent(const std::string& eventName) {
    Log::Info("--------> {}", eventName);
    // The event's name is itself the preference key, so it must not match another stored setting:
    // a key already present would keep the event from ever being sent.
    if (!engine::Preferences::HasKey(eventName)) {
        // Marked first, so that what a minor did is not reported later either.
        engine::Preferences::SetInt(eventName, 1);
        ZMAnalyticsAdapter::SendEvent(eventName);
    }
}

void AnalyticsHelper::CustomEvent(const std::string& name) {
    if (services::AnalyticsLog::EngineAnalyticsEnabled()) {
        services::AnalyticsLog::LogEvent({.name = name});
        Log::Info("{} - Ok", name);
    }
}

} // namespace trovelle
