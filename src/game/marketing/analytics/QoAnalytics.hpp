#pragma once

#include "services/analytics/AnalyticsLog.hpp"

namespace trovelle {

using services::AnalyticsParameters;

/// How the game reports what the player does. Nothing is sent for a minor.
///
///     QoAnalytics::Send("Level_Up", {{"Level", level}});
namespace QoAnalytics {

/// Every value arrives as text; `FirebaseManager::SendEvents` keeps their kinds.
void Send(const std::string& eventName, const AnalyticsParameters& parameters = {});
/// Once for each installation.
void SendTutorialEvent(const std::string& eventName);

} // namespace QoAnalytics

namespace AnalyticsHelper {

/// An event for the engine's own analytics, while those are switched on.
void CustomEvent(const std::string& name);

} // namespace AnalyticsHelper
} // namespace trovelle
