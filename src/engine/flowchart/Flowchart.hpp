#pragma once

#include "engine/flowchart/Block.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

/// Blocks of commands and their variables, read from a script (docs/conversations.md) on first use.
class Flowchart : public Component {
public:
    /// The scripts in a content folder and below, by path without the ending.
    static std::vector<std::string> ListScripts(const std::string& folder);

    /// Reads this text in place of the script that the template names.
    void LoadText(std::string_view text, const std::string& origin = "script");

    const std::vector<std::unique_ptr<Block>>& Blocks() const { return Loaded().blocks; }
    Ref<Block> FindBlock(std::string_view name) const;
    bool HasBlock(std::string_view name) const { return bool(FindBlock(name)); }
    /// Runs the block up to its first wait. False, with a line in the log, if it is missing or running.
    bool ExecuteBlock(std::string_view name, Callback<> onComplete = {});
    bool HasExecutingBlocks() const;
    void StopBlock(std::string_view name);
    virtual void StopAllBlocks();

    const std::vector<std::unique_ptr<Variable>>& Variables() const { return Loaded().variables; }
    Ref<Variable> FindVariable(std::string_view key) const;
    /// Warns when the script declares no such variable.
    void SetVariable(std::string_view key, const Variable::Value& value);
    void SetStringVariable(std::string_view key, std::string value) { SetVariable(key, std::move(value)); }
    void SetIntegerVariable(std::string_view key, int value) { SetVariable(key, value); }
    void SetBooleanVariable(std::string_view key, bool value) { SetVariable(key, value); }
    template <class T>
    T GetVariable(std::string_view key) const {
        const auto variable = FindVariable(key);
        return variable ? variable->As<T>() : T{};
    }

    void Validate(Problems& problems) const override;
    /// The content path of its script, without the ending.
    const std::string& ScriptPath() const { return script; }

private:
    friend class ScriptReader;

    struct Contents {
        std::vector<std::unique_ptr<Variable>> variables;
        std::vector<std::unique_ptr<Block>> blocks;
    };

    const Contents& Loaded() const;
    void Run(std::string_view blockName) { ExecuteBlock(blockName); }

    std::string script;
    mutable std::optional<Contents> contents;

    DESCRIBED(Flowchart);
};

} // namespace engine
