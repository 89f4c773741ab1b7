#pragma once

#include "game/accounts/backend/FirebaseManager.hpp"

namespace support {

/// Starts analytics, as the game's scene would, and gives the events that the test has caused.
inline std::vector<services::AnalyticsEvent> SentEvents() {
    trovelle::FirebaseAnalyticsManager::InitializeAnalytics();
    auto events = services::AnalyticsLog::Events();
    std::erase_if(events, [](const auto& event) { return event.name == "OnOpenApp"; });
    return events;
}

} // namespace support
