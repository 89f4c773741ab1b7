#pragma once

#include "game/Common.hpp"

namespace services {
struct AdImpression;
}

namespace trovelle {

/// Connects to the attribution services, and again whenever the game resumes. A minor is opted out of both.
class TenjinManager : public Component {
public:
    /// Only once the player's age is known.
    static void StartRevenueTracking();
    static void ReportImpression(const services::AdImpression& impression);

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    Task<> FirstConnect();
    void Connect() const;

    std::string sdkKey;
    bool hasConnected = false;

    DESCRIBED(TenjinManager);
};

} // namespace trovelle
