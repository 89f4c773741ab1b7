/*
 * Gives handles their access to saved variables and checks the paths they are given. A handle made
 * from a path in code notes it in a shared set as it is constructed, and the validation rule later
 * looks up each noted path under its type. A path from content is noted with the read context
 * instead. Every access finds the variable anew by its key, so an undeclared one shows up as null,
 * an empty text or a logged error.
 */
#include "game/core/save/PersistentVariable.hpp"

#include "engine/assets/Validation.hpp"

namespace trovelle {
namespace {

/// What validation calls a variable of one type, and how it looks for one.
template <VariableType type>
struct TypedNameCheck {
    // The check is built from the kind, so the kind has to stay declared first.
    explicit TypedNameCheck(std::string_view name) : kind{name}, check(kind, Exists) {}

    static bool Exists(const std::string& index) {
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(index);
        // A record may also be kept in a text variable.
        return variable && (variable->IdType() == type ||
                            (type == VariableType::Null && variable->IdType() == VariableType::String));
    }

    engine::AssetKind kind;
    engine::NameCheck check;
};

// Needs an entry for every tag, since kinds.at throws for one that is missing.
const std::map<VariableType, engine::AssetKind> kinds = {
    {VariableType::Int, TypedNameCheck<VariableType::Int>("Int variable").kind},
    {VariableType::Float, TypedNameCheck<VariableType::Float>("Float variable").kind},
    {VariableType::String, TypedNameCheck<VariableType::String>("String variable").kind},
    {VariableType::Bool, TypedNameCheck<VariableType::Bool>("Bool variable").kind},
    {VariableType::DateTime, TypedNameCheck<VariableType::DateTime>("DateTime variable").kind},
    {VariableType::Double, TypedNameCheck<VariableType::Double>("Double variable").kind},
    {VariableType::Null, TypedNameCheck<VariableType::Null>("variable for a record").kind},
};

// Function-local, as handles at namespace scope elsewhere may add to it before this file's globals
// exist. A path used with two types is kept twice and checked as both.
auto& PathsInCode() {
    static std::set<std::pair<std::string, VariableType>> paths;
    return paths;
}

const engine::ValidationRule pathsInCodeAreDeclared("Variables named in code",
                                                    [](engine::Problems& problems) {
                                                        // The variables have to be declared first, or every
                                                        // path would seem unknown.
                                                        SaveManager::Initialize();
                                                        for (const auto& [path, type] : PathsInCode()) {
                                                            problems.RequireName(kinds.at(type), path);
                                                        }
                                                    });

} // namespace

VariableHandle::VariableHandle(const char* path, VariableType type) : key(path), type(type) {
    PathsInCode().emplace(path, type);
}

// False both for a variable never written and for one not declared.
bool VariableHandle::Saved() const {
    const VariableBase* variable = Body();
    return variable && variable->Saved();
}

std::string VariableHandle::ToString() const {
    const VariableBase* variable = Body();
    return variable ? variable->Value() : "";
}

// Still returns null after logging, so the caller has to test it; SetValue then writes nothing.
VariableBase* VariableHandle::BodyForWriting() const {
    VariableBase* variable = Body();
    if (!variable) {
        Log::Error("ERROR: {} Dont exist", key.ToString());
    }
    return variable;
}

// 2147483646 gives 2147483647, which then stays: adding to the largest int would overflow, which
// is undefined for a signed number.
int VariableHandle::OneMore(int count) const {
    if (count == std::numeric_limits<int>::max()) {
        Log::Warning("{} is at the most that it can count, {}", key.ToString(), count);
        return count;
    }
    return count + 1;
}

// A null in content makes an empty key, so the handle tests false and no name is noted for
// checking.
void VariableHandle::Read(const engine::Json& json, engine::ReadContext& context) {
    key = json.IsNull() ? "" : json.AsText();
    if (!key.IsEmpty()) {
        context.NoteName(kinds.at(type), key.ToString());
    }
}

} // namespace trovelle
