#pragma once

#include <variant>

#include "engine/base/DateTime.hpp"
#include "engine/scene/RefCodec.hpp"

namespace engine {

/// A named value of a flowchart. It keeps the type that it was declared with.
class Variable final : public Object {
public:
    using Value = std::variant<bool, int, float, std::string, DateTime>;
    enum class Scope { Private, Public };

    Variable(std::string key, Scope scope, Value value);

    const std::string& Key() const { return key; }
    Scope GetScope() const { return scope; }
    const Value& GetValue() const { return value; }
    std::string ToString() const;

    /// A value of another type is converted; one that cannot be is logged and changes nothing.
    void Set(const Value& newValue);
    /// The default of T when the value cannot be one.
    template <class T>
    T As() const {
        return std::get<T>(Convert(value, T{}).value_or(T{}));
    }

    /// The value in the type of the model.
    static std::optional<Value> Convert(const Value& value, const Value& model);

private:
    std::string key;
    Scope scope;
    Value value;
};

DECLARE_CODEC(Variable::Value);

/// A command's field that a script fills with a constant, or binds to a variable by writing $Name.
template <class T>
struct Source {
    T constant{};
    Ref<Variable> variable = {};

    T Value() const {
        if constexpr (std::is_same_v<T, Variable::Value>) {
            return variable ? variable->GetValue() : constant;
        } else {
            return variable ? variable->As<T>() : constant;
        }
    }
    void SetValue(T value) {
        if (variable) {
            variable->Set(value);
        } else {
            constant = std::move(value);
        }
    }
};

using TextSource = Source<std::string>;
using IntegerSource = Source<int>;
using FloatSource = Source<float>;
using BooleanSource = Source<bool>;

template <class T>
struct Codec<Source<T>> {
    static void Read(Source<T>& source, const Json& json, ReadContext& context) {
        if (json.IsObject()) {
            Codec<Ref<Variable>>::Read(source.variable, json, context);
        } else {
            Codec<T>::Read(source.constant, json, context);
        }
    }
    static Json Write(const Source<T>& source) { return Codec<T>::Write(source.Value()); }
};

} // namespace engine
