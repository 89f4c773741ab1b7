#include "engine/Describe.hpp"
#include "engine/ui/widgets/Toggle.hpp"
#include "game/progression/notifications/NotificationManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

/// Beside a Toggle, lets the player refuse local notifications.
class ToggleNotifications : public Component {
    void Awake() override {
        toggle = GetComponent<engine::Toggle>();
        toggle->onValueChanged.Add(this, &ToggleNotifications::OnToggleChange);
    }

    void OnEnable() override {
        toggle->SetIsOnWithoutNotify(NotificationManager::AreWanted());
        UpdateStatusObject();
    }

    void OnToggleChange(bool on) {
        Log::Info("Toggle value : {}", on);
        if (on) {
            Zelt::Notifications()->RegisterNotificationTypes();
        } else {
            Zelt::Notifications()->UnRegisterFromNotifications();
        }
        UpdateStatusObject();
    }

    void UpdateStatusObject() const {
        if (onObject && offObject) {
            onObject->SetActive(toggle->IsOn());
            offObject->SetActive(!toggle->IsOn());
        }
    }

    Ref<Node> onObject;
    Ref<Node> offObject;
    Ref<engine::Toggle> toggle;

    DESCRIBED(ToggleNotifications);
};

DESCRIBE(ToggleNotifications, Component) {
    type.Field("onObject", &ToggleNotifications::onObject);
    type.Field("offObject", &ToggleNotifications::offObject);
}

} // namespace trovelle
