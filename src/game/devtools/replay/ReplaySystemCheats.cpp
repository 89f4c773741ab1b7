/*
 * Offers recording and replaying as cheats, each a thin static call to the scene's recorder or
 * player. Macros arrive as text or by ID, and a downloaded one ends in ExecuteMacro, so both meet
 * the same size limit and line checks in the player.
 */
#include "game/devtools/replay/ReplaySystemCheats.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/replay/ReadReplayInputs.hpp"
#include "game/devtools/replay/WriteReplayInputs.hpp"

namespace trovelle {

DESCRIBE(ReplaySystemCheats, CheatDefinition) {}

CheatClassAttribute ReplaySystemCheats::Attribute() const {
    return {"EF1E027B-DC41-47D2-9BFA-88DC03D79D99",
            "Contains the cheats for any Raveruvuvuraz based game / CRUD Replay System"};
}

// Each entry ties a name to its function and lists the parameters by name, so a function whose
// arguments change needs its entry changed as well.
std::vector<CheatMethod> ReplaySystemCheats::Methods() const {
    return {
        {"ExecuteMacro",
         ExecuteMacro,
         {"6DFD97FE-C2CF-4DFB-9D6D-D72707B4BE42", "ExecuteMacro: Execute macro from Text File", true},
         {{{"macro"}}}},
        CheatMethod("DownloadAndExecuteMacro", DownloadAndExecuteMacro,
                    {"CBD7ADBA-6FBA-435E-ABA7-11B40752F233",
                     "DownloadAndExecuteMacro: Execute macro from Text File", true},
                    {{{"idMacro"}}})
            .Sending(),
        {"StartRecordingInputs",
         StartRecordingInputs,
         {"00D14622-AEF0-4316-97C3-564EC40B1314",
          "StartRecordingInputs: Start Record and Write inputs to Text File", true}},
        {"StopRecordingAndUpload",
         StopRecordingAndUpload,
         {"D11F0346-152B-4C7E-9C9F-AA34A68C7BB5",
          "StopRecordingAndUpload: Stop Recording inputs and Upload to server", true}},
        {"CancelRecording",
         CancelRecording,
         {"CEFBB076-D615-4917-B9EC-137FA313D6AA", "CancelRecording: Cancel Recording", true}},
    };
}

// Returns before anything plays: the player reads the text off the frame, and reports a line it
// cannot play by itself.
void ReplaySystemCheats::ExecuteMacro(const std::string& macro) {
    ReadReplayInputs::Instance()->StartReadingFile(macro);
}

void ReplaySystemCheats::DownloadAndExecuteMacro(int idMacro) {
    // Runs when the text has arrived, after this function may have returned, so it keeps its own
    // copy of the ID.
    const auto play = [idMacro](const std::string& macro) {
        engine::Dialogs::Toast(fmt::format("The Macro {} is Playing...", idMacro),
                               engine::Dialogs::ToastLength::Long);
        ExecuteMacro(macro);
    };
    CheatsManager::DownloadMacro(idMacro, {ReadReplayInputs::Instance(), play});
}

// The panel needs no notice, since its Update asks the recorder each frame.
void ReplaySystemCheats::StartRecordingInputs() {
    WriteReplayInputs::Instance()->StartRecording();
}

void ReplaySystemCheats::StopRecordingAndUpload() {
    ReadReplayInputs::Instance()->StopReadingFile();
}

// Makes the same recorder call as the panel's stop button, but does not open the upload form.
void ReplaySystemCheats::CancelRecording() {
    WriteReplayInputs::Instance()->StopRecording();
}

} // namespace trovelle
