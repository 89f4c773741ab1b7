#pragma once

#include <functional>

#include "game/devtools/cheats/CheatMethodInfo.hpp"

namespace trovelle {

/// How testers know a class of cheats: its GUID, and what it is for.
struct CheatClassAttribute {
    std::string guid;
    std::string description;
};

/// How testers know a cheat method; an internal one is left out of the menu.
struct CheatMethodAttribute {
    std::string guid;
    std::string description;
    bool isInternal = false;
};

/// A static function that testers may call by its GUID.
class CheatMethod {
public:
    struct Parameter {
        std::string name;
        bool hasDefaultValue = false;
        std::optional<std::string> defaultValue = {};
    };

    template <class... Args>
    CheatMethod(std::string name, void (*function)(Args...), CheatMethodAttribute attribute,
                std::array<Parameter, sizeof...(Args)> parameters = {})
        : name(std::move(name)),
          attribute(std::move(attribute)),
          parameters(parameters.begin(), parameters.end()),
          zeroArguments{CheatValue(std::decay_t<Args>())...},
          call([function](const auto& values) {
              Call(function, values, std::index_sequence_for<Args...>());
          }) {}

    /// Marks a method that asks the testers' service for something, whose calls by cheats are bounded
    /// together (`CheatRequests`).
    CheatMethod Sending() && {
        sends = true;
        return std::move(*this);
    }

    std::string name;
    CheatMethodAttribute attribute;
    std::vector<Parameter> parameters;
    /// One of each parameter's type.
    std::vector<CheatValue> zeroArguments;
    std::function<void(const std::vector<CheatValue>&)> call;
    bool sends = false;

private:
    template <class... Args, size_t... index>
    static void Call(void (*function)(Args...), [[maybe_unused]] const std::vector<CheatValue>& values,
                     std::index_sequence<index...>) {
        function(std::get<std::decay_t<Args>>(values[index])...);
    }
};

/// The base of a class of cheat methods. Describing one is all it takes for it to be found.
class CheatDefinition {
public:
    virtual ~CheatDefinition() = default;

    virtual CheatClassAttribute Attribute() const = 0;
    virtual std::vector<CheatMethod> Methods() const = 0;

private:
    DESCRIBED(CheatDefinition);
};

} // namespace trovelle
