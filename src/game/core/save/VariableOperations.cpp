// The part of SaveManager that applies lists of operations to single variables.

#include "engine/Describe.hpp"
#include "game/core/save/SaveManager.hpp"

namespace trovelle {
namespace {

double Calculate(VarOperations operation, double x, double v) {
    switch (operation) {
        case VarOperations::Addition:
            return x + v;
        case VarOperations::Subtraction:
            return x - v;
        case VarOperations::Multiplication:
            return x * v;
        case VarOperations::Division:
            return x / v;
        case VarOperations::Modulus:
            return std::fmod(x, v);
        case VarOperations::Exponentiation:
            return std::pow(x, v);
        case VarOperations::Floor:
            return std::pow(x, 1 / v);
        default:
            return x;
    }
}

std::string NumberText(double number, VariableType type) {
    if (!std::isfinite(number)) {
        throw std::range_error("The operation gives no number");
    }
    // Going through the text first keeps a root such as 3.9999999999999996 from being cut to 3.
    number = FromVariableText<double>(ToVariableText(number));
    // Adding zero turns -0 into 0.
    number = (type == VariableType::Int ? std::trunc(number) : number) + 0.0;
    return *PersistentTypeData::Convert(ToVariableText(number), VariableType::Double, type);
}

/// What the operation makes of the variable's value, given as a text so that a list of operations can be
/// worked out before any of them is written.
std::optional<std::string> ResultOf(const VariableBase& variable, const std::string& current,
                                    VarOperations operation, const std::string& operand) {
    if (operation == VarOperations::Reset) {
        return variable.DefaultValue();
    }
    if (operation == VarOperations::Assign) {
        return operand;
    }
    if (operation == VarOperations::Negation && variable.IdType() == VariableType::Bool) {
        return ToVariableText(!FromVariableText<bool>(current));
    }
    if (operation < VarOperations::Reset || !PersistentTypeData::IsNumber(variable.IdType())) {
        return std::nullopt;
    }
    const double x = FromVariableText<double>(current);
    const double result = operation == VarOperations::Negation
                              ? -x
                              : Calculate(operation, x, FromVariableText<double>(operand));
    return NumberText(result, variable.IdType());
}

/// Null when it is not declared; throws for an id that is no GUID.
VariableBase* TargetOf(const SaveManager::OperationOnVariable& operation) {
    const auto id = engine::Guid::Parse(operation.idVariable);
    if (!id) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a GUID", operation.idVariable));
    }
    return SaveManager::GetPersistentVariableBase(*id);
}

} // namespace

DESCRIBE(SaveManager::OperationOnVariable) {
    type.Field("idVariable", &OperationOnVariable::idVariable);
    type.Field("value", &OperationOnVariable::value);
    type.Field("operation", &OperationOnVariable::operation);
}

DESCRIBE(SaveManager::OperationsOnVariables) {
    type.Field("Variables", &OperationsOnVariables::Variables);
}

bool SaveManager::JSONAssimilation(std::string_view json) {
    return VariablesAssimilation(FromVariableText<OperationsOnVariables>(json).Variables);
}

// A cheat may write the coins hundreds of times, and each write told the HUD and every compact's badges,
// which follow the coins, to look again: 480 of them held the frame for 30 to 50 ms. Their listeners are told
// once, of what the operations leave, also when one of them throws.
bool SaveManager::VariablesAssimilation(const std::vector<OperationOnVariable>& operations) {
    std::vector<VariableBase*> written;
    const auto tell = [&written] {
        for (VariableBase* variable : written) {
            variable->ChangeVariableEvent.Raise();
        }
    };
    try {
        for (const OperationOnVariable& operation : operations) {
            VariableBase* variable = TargetOf(operation);
            if (variable && StoreOperation(*variable, operation) &&
                std::ranges::find(written, variable) == written.end()) {
                written.push_back(variable);
            }
        }
    } catch (...) {
        tell();
        throw;
    }
    tell();
    return true;
}

std::vector<SaveManager::Outcome> SaveManager::OutcomeOf(const std::vector<OperationOnVariable>& operations) {
    std::vector<Outcome> outcomes;
    for (const OperationOnVariable& operation : operations) {
        VariableBase* variable = TargetOf(operation);
        if (!variable) {
            continue;
        }
        auto outcome = std::ranges::find(outcomes, variable, &Outcome::variable);
        const std::string current = outcome == outcomes.end() ? variable->Value() : outcome->text;
        std::optional<std::string> result =
            ResultOf(*variable, current, operation.operation, operation.value);
        if (!result) {
            continue;
        }
        if (outcome == outcomes.end()) {
            outcome = outcomes.insert(outcomes.end(), {variable, {}});
        }
        outcome->text = variable->StoredText(*std::move(result));
    }
    return outcomes;
}

bool SaveManager::ApplyOperation(VariableBase& variable, const OperationOnVariable& operation) {
    const bool stored = StoreOperation(variable, operation);
    if (stored) {
        variable.ChangeVariableEvent.Raise();
    }
    return stored;
}

bool SaveManager::StoreOperation(VariableBase& variable, const OperationOnVariable& operation) {
    Log::Info("{} {} {}", engine::EnumName(operation.operation), engine::EnumName(variable.IdType()),
              variable.Value());
    const auto result = ResultOf(variable, variable.Value(), operation.operation, operation.value);
    if (!result) {
        Log::Info("Invalid operation for variable type");
        return false;
    }
    variable.StoreValueText(*result);
    return true;
}

} // namespace trovelle
