/*
 * Resolves a key's text to a declared variable, and uses the same kind of lookup to check names.
 * Keys read from JSON are noted under the kind anyVariable, for which variableCheck is made.
 */
#include "game/core/save/VariableKey.hpp"

#include "engine/assets/Validation.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"

namespace trovelle {
namespace {

constexpr engine::AssetKind anyVariable{"variable"};

const engine::NameCheck variableCheck(anyVariable, [](const std::string& index) {
    return SaveManager::ExistPersistentVariable(index);
});

} // namespace

VariableKey::VariableKey(std::string_view collectionName, std::string_view variableName)
    : index(fmt::format("{}:{}", collectionName, variableName)), mustExist(true) {}

VariableBase* VariableKey::Find() const {
    const SaveController& controller = SaveManager::SaveScritableFile();
    // A text with a colon is taken as collection and name, and is never tried as a GUID.
    if (const auto names = engine::Split(index, ':'); names.size() > 1) {
        return controller.GetVariable(names[0], names[1]);
    }
    const auto id = engine::Guid::Parse(index);
    // Only the spelling that ToString gives is accepted; a GUID written in another form finds
    // nothing.
    return id && id->ToString() == index ? controller.GetVariable(*id) : nullptr;
}

VariableBase* VariableKey::FindForWriting() const {
    VariableBase* variable = Find();
    if (!variable && mustExist) {
        Log::Error("ERROR: {} Dont exist", engine::Guid::Parse(index).value_or(engine::Guid()).ToString());
    }
    return variable;
}

} // namespace trovelle

namespace engine {

void Codec<trovelle::VariableKey>::Read(trovelle::VariableKey& key, const Json& json, ReadContext& context) {
    // Assigning a text makes a new key with mustExist false, so FindForWriting does not log a miss
    // for it.
    key = json.IsNull() ? "" : json.AsText();
    if (!key.IsEmpty()) {
        context.NoteName(trovelle::anyVariable, key.ToString());
    }
}

Json Codec<trovelle::VariableKey>::Write(const trovelle::VariableKey& key) {
    return key.ToString();
}

} // namespace engine
