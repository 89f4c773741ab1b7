#pragma once

#include "engine/flowchart/Command.hpp"

namespace engine {

NAMED_ENUM(CompareOperator, Equals, NotEquals, LessThan, GreaterThan, LessThanOrEquals, GreaterThanOrEquals);

template <class T>
bool Compare(const T& left, CompareOperator comparison, const T& right) {
    switch (comparison) {
        case CompareOperator::Equals:
            return left == right;
        case CompareOperator::NotEquals:
            return left != right;
        case CompareOperator::LessThan:
            return left < right;
        case CompareOperator::GreaterThan:
            return left > right;
        case CompareOperator::LessThanOrEquals:
            return left <= right;
        case CompareOperator::GreaterThanOrEquals:
            return left >= right;
    }
    return false;
}

/// A line that begins or ends a branch: if, elif, else or end.
class BranchCommand : public Command {
public:
    virtual bool OpensBranch() const = 0;
    virtual bool ClosesBranch() const = 0;
    /// The index of the elif, else or end that follows this line's branch.
    int BranchEnd() const { return branchEnd; }
    /// The index of the end of the whole chain.
    int ChainEnd() const;

private:
    friend class ScriptReader;

    int branchEnd = 0;

    DESCRIBED(BranchCommand);
};

/// The question of an if or elif line. One that answers later overrides OnEnter, and calls
/// EvaluateAndContinue when it knows.
class Condition : public BranchCommand {
public:
    bool OpensBranch() const final { return true; }
    bool ClosesBranch() const final { return IsElseIf(); }
    virtual bool IsElseIf() const { return isElseIf; }

protected:
    virtual bool EvaluateCondition() = 0;
    void OnEnter() override { EvaluateAndContinue(); }
    void EvaluateAndContinue();

private:
    friend class ScriptReader;

    bool isElseIf = false;
    bool isNegated = false;

    DESCRIBED(Condition);
};

/// Opens the branch that runs when no condition before it held.
class ElseBranch final : public BranchCommand {
public:
    bool OpensBranch() const override { return true; }
    bool ClosesBranch() const override { return true; }

    DESCRIBED(ElseBranch);
};

/// Ends a chain of branches.
class EndBranch final : public BranchCommand {
public:
    bool OpensBranch() const override { return false; }
    bool ClosesBranch() const override { return true; }

    DESCRIBED(EndBranch);
};

} // namespace engine
