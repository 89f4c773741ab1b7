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

std::optional<int> VariableBase::Least() const {
    if (IsCount()) {
        return std::max(declaration.least.value_or(0), 0);
    }
    return declaration.least;
}

std::optional<int> VariableBase::Most() const {
    return declaration.most;
}

std::optional<std::string> VariableBase::OutOfBounds(const std::string& text) const {
    const auto number = engine::ParseInt(text);
    if (!number || text == DefaultValue()) {
        return std::nullopt;
    }
    if (const auto least = Least(); least && *number < *least) {
        return IsCount() && *least == 0 ? fmt::format("a count cannot be {}", text)
                                        : fmt::format("{} is below {}, the least it holds", text, *least);
    }
    if (const auto most = Most(); most && *number > *most) {
        return fmt::format("{} is above {}, the most it holds", text, *most);
    }
    return std::nullopt;
}

std::string VariableBase::StoredText(std::string text) const {
    // Only an amount is brought within its bounds: any other value outside them (a zone that is no place)
    // has no nearest that would mean what its writer meant.
    const auto number = engine::ParseInt(text);
    if (!IsCount() || !number || !OutOfBounds(text)) {
        return text;
    }
    return std::to_string(std::clamp(*number, *Least(), Most().value_or(std::numeric_limits<int>::max())));
}

void VariableBase::StoreValueText(std::string text) {
    // Every write of a saved value comes here (a grant, a price, a code, a cheat's operation, the QA menu),
    // so that none of them can leave the player owing coins, or with more uses of a day's adverts than a day
    // has, which would be saved and shown.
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
