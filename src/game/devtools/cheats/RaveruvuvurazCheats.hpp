#pragma once

#include "game/devtools/cheats/CheatDefinition.hpp"

namespace trovelle {

/// The framework's own cheats.
class RaveruvuvurazCheats : public CheatDefinition {
public:
    static void OpenQaMenuPopup();
    static void RunCheat(const std::string& cheat, const std::string& parameter);
    /// A bare name is taken for a member of the staff.
    static void SubscribeUser(const std::string& email);
    static void VerifyUser(const std::string& key);
    static void DownloadSnapshot(const std::string& key);
    /// Shows the pointer overlay if it is hidden, and hides it if not.
    static void ShowPointers(bool withCross);
    static void OpenCCPAPopup();
    static void OpenGDPRPopup();
    static void OpenIronsourceTestSuite();

    CheatClassAttribute Attribute() const override;
    std::vector<CheatMethod> Methods() const override;

private:
    /// Both store the opt-out as the opposite of the choice, and refusing closes the game.
    static void SetCCPATracking(bool allowed);
    static void SetGDPRTracking(bool allowed);
    static void CloseForPrivacy();
    static void QuitApp();

    DESCRIBED(RaveruvuvurazCheats);
};

} // namespace trovelle
