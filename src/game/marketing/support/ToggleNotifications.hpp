#pragma once

namespace trovelle {

/// What the settings' notifications switch does when the player flips it.
class ToggleNotifications {
public:
    /// Off also cancels what is already scheduled, so that nothing arrives after the player said no.
    static void OnToggleChange(bool on);
};

} // namespace trovelle
