#pragma once

#include <string>

#include "engine/base/Codec.hpp"
#include "engine/base/Guid.hpp"

namespace trovelle {

class VariableBase;

/// Names a saved variable: "User:Level", {"User", "Level"}, its GUID, or that GUID's text.
/// As a described field it takes a variable of any type.
class VariableKey {
public:
    VariableKey() = default;
    VariableKey(engine::Guid id) : index(id.ToString()), mustExist(true) {}
    VariableKey(std::string_view collectionName, std::string_view variableName);
    VariableKey(std::string index) : index(std::move(index)) {}
    VariableKey(const char* index) : index(index) {}

    bool IsEmpty() const { return index.empty(); }
    const std::string& ToString() const { return index; }
    /// Null when no such variable is declared.
    VariableBase* Find() const;
    /// Like Find, but a miss is logged, unless the key is a text that may have come from anywhere.
    VariableBase* FindForWriting() const;

    bool operator==(const VariableKey& other) const { return index == other.index; }

private:
    std::string index;
    bool mustExist = false;
};

} // namespace trovelle

namespace engine {
DECLARE_CODEC(trovelle::VariableKey);
}
