/*
 * Decides whether conditions on saved variables hold. Validate looks the variable up, picks the
 * text to compare it with, and hands both texts to Compare, which parses them by the variable's
 * type. The result is a partial ordering, or nothing if a text cannot be read, and Satisfies
 * matches that ordering against the wanted operator. AllHold combines many such conditions for an
 * activity or a scene.
 */
#include "game/narrative/exclusions/NActivitySMVariable.hpp"

#include "engine/Describe.hpp"
#include "engine/base/DateTime.hpp"
#include "engine/base/Numbers.hpp"
#include "game/core/save/VariableBase.hpp"

namespace trovelle {
namespace {

using Ordering = std::partial_ordering;

// The day-first patterns are tried before the general parser, so "03/04/2020" is read as 3 April.
// It has no time, so it falls through to the second pattern.
std::optional<engine::DateTime> ParseDate(std::string_view text) {
    for (const char* pattern : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy"}) {
        if (const auto date = engine::DateTime::ParseExact(text, pattern)) {
            return date;
        }
    }
    return engine::DateTime::Parse(text);
}

// Two floats of which one is NaN come out unordered, so for them NotEquals alone holds.
template <class T>
std::optional<Ordering> Order(std::optional<T> left, std::optional<T> right) {
    return left && right ? std::optional<Ordering>(*left <=> *right) : std::nullopt;
}

// For types that have no useful order. Different values become unordered instead of less or
// greater, so "true" against "false" satisfies NotEquals but not LessThan or GreaterThanOrEquals.
template <class T>
std::optional<Ordering> Equality(std::optional<T> left, std::optional<T> right) {
    if (!left || !right) {
        return std::nullopt;
    }
    return *left == *right ? Ordering::equivalent : Ordering::unordered;
}

std::optional<Ordering> Compare(VariableType type, const std::string& left, const std::string& right) {
    switch (type) {
        case VariableType::Int:
            return Order(engine::ParseInt(left), engine::ParseInt(right));
        case VariableType::Float:
            return Order(engine::ParseFloat(left), engine::ParseFloat(right));
        case VariableType::DateTime:
            return Order(ParseDate(left), ParseDate(right));
        case VariableType::Bool:
            return Equality(engine::ParseBool(left), engine::ParseBool(right));
        case VariableType::String:
            return Equality(std::optional(left), std::optional(right));
        default:
            // Not the same as a failed parse: unordered still lets NotEquals hold, while nullopt
            // fails under every operator.
            return Ordering::unordered;
    }
}

// Relies on how partial_ordering compares with zero: for unordered, every test but != is false.
bool Satisfies(Ordering order, VariableCompareOperator wanted) {
    switch (wanted) {
        case VariableCompareOperator::Equals:
            return order == 0;
        case VariableCompareOperator::NotEquals:
            return order != 0;
        case VariableCompareOperator::LessThan:
            return order < 0;
        case VariableCompareOperator::GreaterThan:
            return order > 0;
        case VariableCompareOperator::LessThanOrEquals:
            return order <= 0;
        case VariableCompareOperator::GreaterThanOrEquals:
            return order >= 0;
    }
    return false;
}

} // namespace

DESCRIBE(NActivitySMVariable) {
    type.Field("variableGUID", &NActivitySMVariable::variableGUID).Required();
    type.Field("compareOperator", &NActivitySMVariable::compareOperator);
    type.Field("comparisonMode", &NActivitySMVariable::comparisonMode);
    type.Field("comparedVariableGUID", &NActivitySMVariable::comparedVariableGUID);
    type.Field("comparedValue", &NActivitySMVariable::comparedValue);
}

bool NActivitySMVariable::Validate() const {
    const VariableBase* variable = variableGUID.Find();
    if (!variable) {
        return false;
    }
    std::string compared = comparedValue;
    if (comparisonMode == NActivitySMVariableComparisonMode::Variable) {
        const VariableBase* other = comparedVariableGUID.Find();
        // Null stands in for an undeclared variable so that the message below can still name a
        // type.
        const VariableType otherType = other ? other->IdType() : VariableType::Null;
        if (!other || otherType != variable->IdType()) {
            Log::Error("Cannot compare {} type with {} type.", engine::EnumName(variable->IdType()),
                       engine::EnumName(otherType));
            return false;
        }
        compared = other->Value();
    }
    const auto order = Compare(variable->IdType(), variable->Value(), compared);
    // An unreadable text fails even under NotEquals: an Int variable of "5" compared with "abc"
    // gives nullopt, hence false.
    return order && Satisfies(*order, compareOperator);
}

bool NActivitySMVariable::AllHold(const std::vector<NActivitySMVariable>& required,
                                  const std::vector<NActivitySMVariable>& optional) {
    // An empty required list passes, as all_of does on nothing. The optional list needs its own
    // test for empty, since any_of on nothing is false.
    return std::ranges::all_of(required, &NActivitySMVariable::Validate) &&
           (optional.empty() || std::ranges::any_of(optional, &NActivitySMVariable::Validate));
}

} // namespace trovelle
