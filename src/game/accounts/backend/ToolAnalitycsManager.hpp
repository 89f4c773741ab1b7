#pragma once

#include "game/shell/manager/ZeltToolManager.hpp"

namespace trovelle {

class FirebaseManager;

/// The framework's handle on analytics.
class ToolAnalitycsManager : public ZeltToolManager {
public:
    void Init() override {}
    /// Empty until analytics have started.
    Ref<FirebaseManager> FirAnalytics() const;

private:
    Ref<FirebaseManager> firAnalytics;

    DESCRIBED(ToolAnalitycsManager);
};

} // namespace trovelle
