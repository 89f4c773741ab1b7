#include "game/core/save/VariableBase.hpp"

#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"

namespace trovelle {

engine::Guid VariableRev::DerivedId(std::string_view collectionName, std::string_view variableName) {
    return engine::Guid::FromName(fmt::format("{}:{}", collectionName, variableName));
}

VariableBase::VariableBase(VariableRev declared, VarOwner owner)
    : declaration(std::move(declared)), owner(owner) {
    if (declaration.idVariable.IsEmpty()) {
        declaration.idVariable = VariableRev::DerivedId(NameCollection(), NameVariable());
    }
}

const Collection* VariableBase::Collection() const {
    return SaveManager::SaveScritableFile().Collections().GetCollection(NameCollection());
}

bool VariableBase::Saved() const {
    return SaveManager::SaveScritableFile().GetVariableValue(IdVariable()).has_value();
}

std::string VariableBase::Value() const {
    return ValueInPlace();
}

const std::string& VariableBase::ValueInPlace() const {
    const std::string* saved = SaveManager::SaveScritableFile().FindVariableValue(IdVariable());
    return saved ? *saved : DefaultValue();
}

void VariableBase::SetValueText(std::string text) {
    StoreValueText(std::move(text));
    ChangeVariableEvent.Raise();
}

std::string VariableBase::StoredText(std::string text) const {
    if (const auto number = engine::ParseInt(text); IsCount() && number && *number < 0) {
        return "0";
    }
    return text;
}

void VariableBase::StoreValueText(std::string text) {
    // Every write of a saved value comes here (a grant, a price, a code, a cheat's operation, the QA menu),
    // so that none of them can leave the player owing coins, which would be saved and shown.
    std::string stored = StoredText(text);
    if (stored != text) {
        Log::Warning("{} is a count, which cannot be {}; {} is kept", FullPath(), text, stored);
    }
    SaveManager::SaveScritableFile().SetVariableValue(IdVariable(), std::move(stored));
}

void VariableBase::SetConverted(const std::string& text, VariableType type) {
    if (type != IdType()) {
        Log::Warning("The type dont match in {}", NameVariable());
    }
    if (auto converted = PersistentTypeData::Convert(text, type, IdType())) {
        SetValueText(*std::move(converted));
    } else {
        Log::Error("Invalid Cast in {}!!!", NameVariable());
    }
}

bool VariableBase::operator==(const VariableBase& other) const {
    return declaration == other.declaration && owner == other.owner;
}

} // namespace trovelle
