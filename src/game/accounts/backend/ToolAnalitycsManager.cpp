/*
 * Hands out the described analytics reference only while FirebaseManager reports analytics as
 * initialized; before that callers get null and must check for it.
 */
#include "game/accounts/backend/ToolAnalitycsManager.hpp"

#include "engine/Describe.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"

namespace trovelle {

DESCRIBE(ToolAnalitycsManager, ZeltToolManager) {
    type.Field("firAnalytics", &ToolAnalitycsManager::firAnalytics).Required();
}

Ref<FirebaseManager> ToolAnalitycsManager::FirAnalytics() const {
    return FirebaseManager::AnalyticsInitialized() ? firAnalytics : nullptr;
}

} // namespace trovelle
