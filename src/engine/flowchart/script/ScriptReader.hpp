#pragma once

#include "engine/flowchart/Condition.hpp"
#include "engine/flowchart/script/ScriptLine.hpp"

namespace engine {

/// Fills a flowchart from its script. A mistake is logged as a fault with its file and line, and reading goes
/// on.
class ScriptReader {
public:
    static constexpr std::string_view ending = ".flow";

    /// Reads the prelude, with which every script begins.
    explicit ScriptReader(Flowchart& flowchart);

    void ReadFile(const std::string& path);
    void ReadText(std::string_view text, const std::string& origin);

private:
    /// A command whose fields are read when all blocks and variables are known.
    struct Unfilled {
        Command* command;
        Json fields;
    };

    void Include(const std::string& path);
    void ReadLines(std::string_view text, const std::string& origin);
    void ReadLine(const std::string& text);
    bool ReadDeclaration(ScriptLine& line);
    void DeclareVariable(ScriptLine& line, Variable::Scope scope);
    void BeginBlock(std::string heading);
    void EndBlock();
    void AddCommand(ScriptLine line);
    void AddVariant(const ScriptLine& line);
    /// Replaces a defined first word with what it stands for.
    void Expand(ScriptLine& line) const;
    std::unique_ptr<Command> CreateCommand(ScriptLine& line) const;
    Json FieldsOf(Command& command, const ScriptLine& line) const;
    void LinkBranch(BranchCommand& branch);
    void Conclude();

    Flowchart& flowchart;
    ScriptLine::Constants constants;
    std::map<std::string, ScriptLine> definitions;
    Json defaults = Json::Object();
    std::vector<std::string> included;

    std::string place;
    Block* block = nullptr;
    std::vector<BranchCommand*> openBranches;
    std::vector<Unfilled> unfilled;
};

} // namespace engine
