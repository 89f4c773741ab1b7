#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"

namespace services {

/// The offerwall's provider. This one is local: each offer on its page is completed with a tap, once, and the
/// balance lives in the preferences. It answers a frame later, and fails while the device is offline.
class OfferwallProvider : public engine::Component {
public:
    engine::Event<> onConnectSuccess;
    engine::Event<const std::string&> onConnectFailure;
    // These take the placement's name.
    engine::Event<const std::string&> onRequestSuccess;
    engine::Event<const std::string&> onRequestFailure;
    engine::Event<> onContentDismiss;
    engine::Event<int> onBalance;
    /// Follows a balance that has grown since it was last asked for.
    engine::Event<int> onEarnedCurrency;

    void Connect(const std::string& key);
    bool IsConnected() const { return connected; }
    void RequestContent(const std::string& placement);
    void ShowContent();
    void GetCurrencyBalance();

private:
    engine::Task<> Connecting(bool hasKey);
    engine::Task<> Requesting(std::string placement);
    engine::Task<> Showing();
    engine::Task<> ReportingBalance();

    /// It closes by destroying itself.
    engine::Ref<engine::Node> page;

    bool connected = false;
    engine::Routine showing;

    DESCRIBED(OfferwallProvider);
};

} // namespace services
