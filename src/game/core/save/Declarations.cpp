// Where declarations come from: the files of content/variables/, and code.

#include "engine/assets/Assets.hpp"
#include "game/core/save/SaveController.hpp"

namespace trovelle {
namespace {

using engine::Json;

// Keeps the function rather than its result, so the variables are worked out only when DeclareAll
// runs.
struct Derivation {
    VarOwner owner;
    std::vector<VariableRev> (*derive)();
};

// Function-local, since a DerivedVariables at namespace scope in another source file may be
// constructed before this file's own globals; the vector is made on first use.
std::vector<Derivation>& Derivations() {
    static std::vector<Derivation> derivations;
    return derivations;
}

// 3 gives Int, true gives Bool and "x" gives String, even where the text looks like a date. Every
// other kind, null included, must come with a written type.
VariableType TypeOfDefault(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Bool:
            return VariableType::Bool;
        case Json::Kind::Integer:
            return VariableType::Int;
        case Json::Kind::Text:
            return VariableType::String;
        default:
            throw engine::JsonError("it needs a \"type\"");
    }
}

std::string DefaultText(const Json& value, VariableType type) {
    if (value.IsNull()) {
        return PersistentTypeData::ZeroText(type);
    }
    // A text is taken bare, since its JSON form would put quotes into the value.
    const std::string text = value.IsText() ? value.AsText() : value.Dump();
    // Reading the default as its type refuses a bad one at declaration rather than at first use.
    // The result needs no check, as Convert from String gives a text or throws.
    return *PersistentTypeData::Convert(text, VariableType::String, type);
}

engine::Guid ReadId(const Json& text) {
    const auto id = engine::Guid::Parse(text.AsText());
    if (!id) {
        throw engine::JsonError("its \"id\" is not a GUID");
    }
    return *id;
}

// A bare value is short for its default: 5 is read as {"default": 5}. An object is always taken as
// the fields, so a default that is an object has to stand under "default" itself.
VariableRev ReadDeclaration(std::string collection, std::string name, const Json& written) {
    const Json fields = written.IsObject() ? written : Json::Object({{"default", written}});
    VariableRev declaration{.collectionName = std::move(collection), .variableName = std::move(name)};
    for (const auto& [key, value] : fields.Members()) {
        if (key == "id") {
            declaration.idVariable = ReadId(value);
        } else if (key == "description") {
            declaration.description = value.AsText();
        } else if (key == "count") {
            declaration.count = value.AsBool();
        } else if (key == "least") {
            declaration.least = value.AsInt();
        } else if (key == "most") {
            declaration.most = value.AsInt();
        } else if (key != "type" && key != "default") {
            throw engine::JsonError(fmt::format("a variable has no \"{}\"", key));
        }
    }
    // Settled after the loop, since the fields may come in any order and the default's text
    // depends on the type.
    declaration.typeData = fields.Find("type") ? engine::ReadJson<VariableType>(fields["type"])
                                               : TypeOfDefault(fields["default"]);
    declaration.defValueString = DefaultText(fields["default"], declaration.typeData);
    if (declaration.count && declaration.typeData != VariableType::Int) {
        throw engine::JsonError("only an \"Int\" is a \"count\"");
    }
    if ((declaration.least || declaration.most) && declaration.typeData != VariableType::Int) {
        throw engine::JsonError("only an \"Int\" has a \"least\" or a \"most\"");
    }
    // A count has a floor of 0 even when "least" is absent or negative, so a count with a "most"
    // of -1 is refused below (0 > -1). This floor serves the check alone; the declaration keeps
    // the "least" that was written.
    const auto least =
        declaration.count ? std::optional(std::max(declaration.least.value_or(0), 0)) : declaration.least;
    if (least && declaration.most && *least > *declaration.most) {
        throw engine::JsonError("its \"least\" is more than its \"most\"");
    }
    return declaration;
}

void DeclareFile(SaveController& controller, const std::string& path) {
    for (const auto& [collection, variables] : engine::Assets::Document(path).Members()) {
        for (const auto& [name, written] : variables.Members()) {
            engine::Guarded(fmt::format("{}, {}:{}", path, collection, name), [&] {
                controller.Declare(ReadDeclaration(collection, name, written), VarOwner::SaveManagerGUI);
            });
        }
    }
}

} // namespace

// Only notes the function. It has to be noted before DeclareAll runs, or that call declares none
// of its variables.
DerivedVariables::DerivedVariables(VarOwner owner, std::vector<VariableRev> (*derive)()) {
    Derivations().push_back({owner, derive});
}

void SaveController::DeclareAll() {
    // The variable editor hides the first collection, so that one stays empty.
    collections.GetOrAddCollection(std::string(Collection::idToDelete));
    for (const std::string& path : engine::Assets::ListDocuments("variables")) {
        engine::Guarded(path, [&] { DeclareFile(*this, path); });
    }
    // Derived variables come after the files, so where both give the same name or GUID, Declare
    // keeps the one from content. A derive that throws declares nothing, since its whole list is
    // made before the first Declare.
    for (const auto& [owner, derive] : Derivations()) {
        engine::Guarded("Derived variables", [&] {
            for (VariableRev& declaration : derive()) {
                Declare(std::move(declaration), owner);
            }
        });
    }
}

} // namespace trovelle
