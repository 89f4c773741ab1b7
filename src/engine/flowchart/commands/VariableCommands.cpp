/*
 * Implements the script's commands for setting and comparing variables. Both take a constant or
 * another variable as operand and convert it to the type of the variable on the left before using
 * it. Validate reports unfit constants and unknown signs beforehand, and the code that runs relies
 * on those checks.
 */
#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/flowchart/Condition.hpp"

namespace engine {
namespace {

using Value = Variable::Value;

// Serves both as the list of signs that Validate accepts and as the lookup when the condition
// runs.
const std::map<std::string_view, CompareOperator> comparisons = {
    {"==", CompareOperator::Equals},           {"!=", CompareOperator::NotEquals},
    {"<", CompareOperator::LessThan},          {">", CompareOperator::GreaterThan},
    {"<=", CompareOperator::LessThanOrEquals}, {">=", CompareOperator::GreaterThanOrEquals}};

// Only a constant can be judged ahead of time; the value of a bound variable is known when the
// command runs, so it is passed over.
void CheckFits(Ref<Variable> variable, const Source<Value>& operand, Problems& problems) {
    if (variable && !operand.variable && !Variable::Convert(operand.constant, variable->GetValue())) {
        problems.Add("the value is not of the type of ${}", variable->Key());
    }
}

// Whatever is neither + nor - multiplies, so the sign must have been checked before.
template <class Number>
Number Calculate(Number left, char sign, Number right) {
    return sign == '+' ? left + right : sign == '-' ? left - right : left * right;
}

} // namespace

/// `set $Count = 1`, or with +=, -= or *= for a number.
class SetVariable final : public Command {
public:
    void Validate(Problems& problems) const override {
        CheckFits(variable, value, problems);
        if (sign != "=" && sign != "+=" && sign != "-=" && sign != "*=") {
            problems.Add("\"{}\" is none of =, +=, -= and *=", sign);
        }
    }

private:
    void OnEnter() override {
        variable->Set(sign == "=" ? value.Value() : Calculated());
        Continue();
    }

    // Needs a variable that holds a number and an operand that converts to its type. With $Count
    // at 4, `-= 1` converts 1 to an int, takes '-' as the first character of the sign and gives 3.
    // Whole numbers stay whole; the rest is calculated as float.
    Value Calculated() const {
        const Value operand = Variable::Convert(value.Value(), variable->GetValue()).value();
        if (const int* whole = std::get_if<int>(&operand)) {
            return Calculate(variable->As<int>(), sign.front(), *whole);
        }
        return Calculate(variable->As<float>(), sign.front(), std::get<float>(operand));
    }

    Ref<Variable> variable;
    std::string sign;
    Source<Value> value;

    DESCRIBED(SetVariable);
};

DESCRIBE(SetVariable, Command) {
    type.Field("variable", &SetVariable::variable).Required();
    type.Field("sign", &SetVariable::sign).Required();
    type.Field("value", &SetVariable::value).Required();
}

/// `if $Count >= 3`, or `if $Found` for a truth.
class CompareVariable final : public Condition {
public:
    void Validate(Problems& problems) const override {
        CheckFits(variable, value, problems);
        if (!comparisons.contains(sign)) {
            problems.Add("\"{}\" is no comparison", sign);
        }
    }

private:
    bool EvaluateCondition() override {
        // An operand that cannot take the variable's type makes the condition false whatever the
        // sign, even for !=.
        const auto operand = Variable::Convert(value.Value(), variable->GetValue());
        return operand && Compare(variable->GetValue(), comparisons.at(sign), *operand);
    }

    Ref<Variable> variable;
    std::string sign = "==";
    // Together with the default sign this turns a bare `if $Found` into `$Found == true`, which is
    // why neither field is required below.
    Source<Value> value = {true, {}};

    DESCRIBED(CompareVariable);
};

DESCRIBE(CompareVariable, Condition) {
    type.Field("variable", &CompareVariable::variable).Required();
    type.Field("sign", &CompareVariable::sign);
    type.Field("value", &CompareVariable::value);
}

} // namespace engine
