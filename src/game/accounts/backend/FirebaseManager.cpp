/*
 * Starts the parts of the backend that the component's fields switch on, unless the player is a
 * minor. Messaging, analytics and the device watch are optional, while sign-in always follows
 * them.
 */
#include "game/accounts/backend/FirebaseManager.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Clock.hpp"
#include "game/marketing/consent/CCPA.hpp"

namespace trovelle {

DESCRIBE(FirebaseManager, Component) {
    type.Field("usesMessaging", &FirebaseManager::usesMessaging);
    type.Field("usesAnalytics", &FirebaseManager::usesAnalytics);
    type.Field("usesDatabase", &FirebaseManager::usesDatabase);
    type.Field("topic", &FirebaseManager::topic);
    type.Method("AppStartEvent", &FirebaseManager::AppStartEvent);
}

bool FirebaseManager::IsEnabled() {
    return !CCPA::isMinor();
}

void FirebaseManager::Start() {
    // Set before the check, so that AppStartEvent has a starting time in any case.
    startingAppTime = engine::Clock::Now();
    if (!IsEnabled()) {
        return;
    }
    FirebaseAnalyticsManager::SendEngineAnalitics("AppStart");
    if (usesMessaging) {
        InitializeMessaging();
    }
    if (usesAnalytics) {
        FirebaseAnalyticsManager::InitializeAnalytics();
    }
    if (usesMessaging || usesDatabase) {
        Spawn(WatchDevice());
    }
    // Comes last because a user who is already signed in raises OnLoginSuccess right here, when
    // the other parts have started.
    InitializeAuth();
}

} // namespace trovelle
