/*
 * Derives a flowchart template from each conversation script, and runs, stops and validates a
 * flowchart together with the children it lists.
 */
#include "game/dialogue/ZeltFlowchart.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Text.hpp"
#include "engine/flowchart/PathCheck.hpp"
#include "game/dialogue/NarrativeAssets.hpp"
#include "game/dialogue/commands/EndConversation.hpp"

namespace trovelle {

using engine::Json;

namespace {

// A conversation is only its script; its template follows from that.
const engine::DerivedAssets templates(std::string(NarrativeAssets::flowchartFolder), [] {
    const std::string folder(NarrativeAssets::flowchartFolder);
    Json derived = Json::Object();
    for (const std::string& script : engine::Flowchart::ListScripts(folder)) {
        // Cuts off the folder and its slash, so "DialogueFlowcharts/Intro" loses 19 characters and
        // is filed as "Intro".
        derived.Set(script.substr(folder.size() + 1),
                    Json::Object({{"ZeltFlowchart", Json::Object({{"script", script}})}}));
    }
    return derived;
});

} // namespace

DESCRIBE(ZeltFlowchart, engine::Flowchart) {
    type.Field("childFlowcharts", &ZeltFlowchart::childFlowcharts);
}

Ref<engine::Flowchart> ZeltFlowchart::ExecuteFlowchartById(int id) {
    for (const auto& child : childFlowcharts) {
        // The id 7 looks for "Flowchart_7". The first child of that name wins, and without one the
        // caller gets null.
        if (child->Name() != "Flowchart_" + engine::ToText(id)) {
            continue;
        }
        if (child->HasBlock("Init")) {
            child->ExecuteBlock("Init");
        }
        return child;
    }
    return nullptr;
}

// The base class stops this flowchart's own blocks; the listed children are separate flowcharts
// and have to be stopped one by one.
void ZeltFlowchart::StopAllBlocks() {
    Flowchart::StopAllBlocks();
    for (const auto& child : childFlowcharts) {
        child->StopAllBlocks();
    }
}

// The HUD stays hidden until a conversation says that it is over.
void ZeltFlowchart::Validate(engine::Problems& problems) const {
    Flowchart::Validate(problems);
    // Flowcharts whose script lies outside the conversation folder may end without
    // EndConversation.
    if (!ScriptPath().starts_with(NarrativeAssets::flowchartFolder)) {
        return;
    }
    for (const std::string& place : engine::FindPathsWithout(*this, typeid(EndConversation))) {
        engine::Problems(place).Add("the conversation can stop here without EndConversation");
    }
}

} // namespace trovelle
