#pragma once

#include "engine/base/TypeInfo.hpp"
#include "game/Common.hpp"

namespace trovelle {

class ZeltCharacter;
class ZeltFlowchart;
class ZeltMenuDialog;
class ZeltSayDialog;

/// Finds conversations and their windows by name, and keeps one live copy of each until the zone changes.
class NarrativeAssets {
public:
    static constexpr std::string_view flowchartFolder = "DialogueFlowcharts";
    /// For a field that holds the key of a flowchart.
    static constexpr engine::AssetKind flowchartKey{"flowchart"};

    /// The key is the script's file name, without folders or ending. Empty when there is none.
    static Ref<ZeltFlowchart> GetActiveFlowchart(std::string_view key);
    /// By its name text. Empty when there is none.
    static Ref<ZeltCharacter> GetCharacter(std::string_view key);
    /// An unknown key gets a plain window of its own.
    static Ref<ZeltSayDialog> GetSayDialogue(std::string_view key);
    static Ref<ZeltMenuDialog> GetMenuDialog(std::string_view key);
    static std::vector<std::string> GetDialogNames();

    static void AssignLastFlowchart(Ref<ZeltFlowchart> flowchart);
    /// Also forgets which was the last.
    static void StopAllBlocksInLastFlowcharts();
    static void ResetAllActiveSayDialogs();
    static void CleanSceneNarrativeAssets();
};

} // namespace trovelle
