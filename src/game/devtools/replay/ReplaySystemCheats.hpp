#pragma once

#include "game/devtools/cheats/CheatDefinition.hpp"

namespace trovelle {

/// Recording and replaying touch macros, as cheats.
class ReplaySystemCheats : public CheatDefinition {
public:
    static void ExecuteMacro(const std::string& macro);
    static void DownloadAndExecuteMacro(int idMacro);
    static void StartRecordingInputs();
    /// Despite its name, it ends a running replay.
    static void StopRecordingAndUpload();
    static void CancelRecording();

    CheatClassAttribute Attribute() const override;
    std::vector<CheatMethod> Methods() const override;

private:
    DESCRIBED(ReplaySystemCheats);
};

} // namespace trovelle
