#pragma once

#include "engine/base/DateTime.hpp"
#include "game/shell/manager/ZeltToolManager.hpp"

namespace trovelle {

/// Hands local notifications to the device, unless the player has refused them or has given no age.
class NotificationManager : public ZeltToolManager {
public:
    /// The channel whose notifications repeat every day.
    static constexpr std::string_view dailyChannel = "daily_notify";

    static bool AreWanted();
    static void RegisterNotifications(const std::string& id, const std::string& name,
                                      const std::string& description);

    void Init() override {}
    void CreateNotification(engine::DateTime fireTime, const std::string& message, const std::string& title,
                            std::string_view channelId);
    void CreateNotification(double secondsFromNow, const std::string& message, const std::string& title,
                            std::string_view channelId);
    void CancelNotifications();
    void RegisterNotificationTypes();
    void UnRegisterFromNotifications();
    void RequestPermission() { StartRoutine(AskForPermission()); }

private:
    static Task<> AskForPermission();

    DESCRIBED(NotificationManager);
};

} // namespace trovelle
