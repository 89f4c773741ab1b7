/*
 * Holds a script's blocks and variables and finds, starts and stops them by name. The script is
 * read when Loaded is first called, unless LoadText has supplied the contents already. Running is
 * left to the blocks themselves; the methods here look one up and report what is missing or busy.
 */
#include "engine/flowchart/Flowchart.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/ContentFiles.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/flowchart/script/ScriptReader.hpp"

namespace engine {

DESCRIBE(Flowchart, Component) {
    type.Field("script", &Flowchart::script).Required();
    type.Method("ExecuteBlock", &Flowchart::Run);
    type.Method("StopAllBlocks", &Flowchart::StopAllBlocks);
}

std::vector<std::string> Flowchart::ListScripts(const std::string& folder) {
    return ContentFiles::List(folder, ScriptReader::ending);
}

void Flowchart::LoadText(std::string_view text, const std::string& origin) {
    // Whatever was loaded before is dropped, blocks included.
    contents.emplace();
    ScriptReader(*this).ReadText(text, origin);
}

const Flowchart::Contents& Flowchart::Loaded() const {
    if (!contents) {
        // Filled before reading, so that a call to Loaded from the reader gets the contents so far
        // instead of starting to read again.
        contents.emplace();
        ScriptReader(const_cast<Flowchart&>(*this)).ReadFile(script);
    }
    return *contents;
}

Ref<Block> Flowchart::FindBlock(std::string_view name) const {
    // Of two blocks with the same name, the first is found.
    const auto found = std::ranges::find(Blocks(), name, &Block::Name);
    return found == Blocks().end() ? nullptr : found->get();
}

// When this returns false, the callback is dropped without being called, so the caller must not
// wait for it.
bool Flowchart::ExecuteBlock(std::string_view name, Callback<> onComplete) {
    const auto block = FindBlock(name);
    if (!block) {
        Log::Error("The flowchart {} has no block \"{}\"", Name(), name);
        return false;
    }
    if (!block->Execute(std::move(onComplete))) {
        Log::Warning("The block \"{}\" of {} is running already", name, Name());
        return false;
    }
    return true;
}

bool Flowchart::HasExecutingBlocks() const {
    return std::ranges::any_of(Blocks(), &Block::IsExecuting);
}

void Flowchart::StopBlock(std::string_view name) {
    if (const auto block = FindBlock(name)) {
        block->Stop();
    }
}

// A block that waits for another would go on when that one stops, so all lose their way back first.
void Flowchart::StopAllBlocks() {
    for (const auto& block : Blocks()) {
        block->Interrupt();
    }
    // Calls the callbacks. If a command of block A waited for B, B's end now calls a Continue that
    // does nothing, as A is no longer waiting.
    for (const auto& block : Blocks()) {
        block->Stop();
    }
}

Ref<Variable> Flowchart::FindVariable(std::string_view key) const {
    const auto found = std::ranges::find(Variables(), key, &Variable::Key);
    return found == Variables().end() ? nullptr : found->get();
}

// An unknown key leaves a warning and creates no variable.
void Flowchart::SetVariable(std::string_view key, const Variable::Value& value) {
    if (const auto variable = FindVariable(key)) {
        variable->Set(value);
    } else {
        Log::Warning("The flowchart {} has no variable \"{}\"", Name(), key);
    }
}

void Flowchart::Validate(Problems& /*problems*/) const {
    for (const auto& block : Blocks()) {
        for (const auto& command : block->Commands()) {
            // Labelled with the command's script and line, so that a problem points to its place.
            // Every command is visited, whether or not the conversation can reach it.
            Problems atLine(command->DebugName());
            command->Validate(atLine);
        }
    }
}

} // namespace engine
