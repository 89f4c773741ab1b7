#include "engine/Describe.hpp"
#include "game/Common.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "services/analytics/AnalyticsLog.hpp"

namespace trovelle {

/// Switches the engine's own analytics off for a minor, before anything else has run.
class DisableAnalyticsOnStartup : public Component {
private:
    void Awake() override {
        if (CCPA::isMinor()) {
            services::AnalyticsLog::SetEngineAnalyticsEnabled(false);
        }
    }

    DESCRIBED(DisableAnalyticsOnStartup);
};

DESCRIBE(DisableAnalyticsOnStartup, Component) {}

} // namespace trovelle
