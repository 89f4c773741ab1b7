/*
 * Keeps a flowchart variable in its declared type and carries values to and from JSON. Set passes
 * the current value to Convert as the model, so the type held at construction stays for good.
 * Between different types, Convert goes by way of the text form.
 */
#include "engine/flowchart/Variable.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"

namespace engine {
namespace {

std::string TextOf(const Variable::Value& value) {
    return std::visit([](const auto& each) { return FormatValue(each); }, value);
}

} // namespace

Variable::Variable(std::string key, Scope scope, Value value)
    : key(std::move(key)), scope(scope), value(std::move(value)) {}

std::string Variable::ToString() const {
    return TextOf(value);
}

void Variable::Set(const Value& newValue) {
    if (auto converted = Convert(newValue, value)) {
        value = std::move(*converted);
    } else {
        Log::Error("The flowchart variable {} cannot hold \"{}\"", key, TextOf(newValue));
    }
}

std::optional<Variable::Value> Variable::Convert(const Value& value, const Value& model) {
    // The same type is copied as it is, without the detour through text.
    if (value.index() == model.index()) {
        return value;
    }
    // An int 3 for a float variable becomes "3" and is then parsed as a float. A text that does
    // not parse gives an empty result.
    const std::string text = TextOf(value);
    if (std::holds_alternative<bool>(model)) {
        return ParseBool(text);
    }
    if (std::holds_alternative<int>(model)) {
        return ParseInt(text);
    }
    if (std::holds_alternative<float>(model)) {
        return ParseFloat(text);
    }
    if (std::holds_alternative<DateTime>(model)) {
        return DateTime::Parse(text);
    }
    // Only a string model is left here, and any value has a text, so this conversion cannot fail.
    return text;
}

void Codec<Variable::Value>::Read(Variable::Value& value, const Json& json, ReadContext&) {
    switch (json.GetKind()) {
        case Json::Kind::Bool:
            value = json.AsBool();
            break;
        case Json::Kind::Integer:
            value = json.AsInt();
            break;
        case Json::Kind::Real:
            value = json.AsFloat();
            break;
        // A date arrives as text too, and becomes a DateTime only when Convert meets a model of
        // that type.
        default:
            value = json.AsText();
    }
}

Json Codec<Variable::Value>::Write(const Variable::Value& value) {
    return TextOf(value);
}

} // namespace engine
