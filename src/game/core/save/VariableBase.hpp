#pragma once

#include "game/Common.hpp"
#include "game/core/save/VariableRev.hpp"

namespace trovelle {

class Collection;

/// The declaration of one saved variable, and the way to its value. It lasts until the game restarts.
class VariableBase {
public:
    VariableBase(VariableRev declaration, VarOwner owner);

    engine::Guid IdVariable() const { return declaration.idVariable; }
    std::string StringIdVariable() const { return IdVariable().ToString(); }
    VariableType IdType() const { return declaration.typeData; }
    const std::type_info* DataType() const { return PersistentTypeData::GetTypeFromEnum(IdType()); }
    const std::string& NameVariable() const { return declaration.variableName; }
    const std::string& NameCollection() const { return declaration.collectionName; }
    std::string FullPath() const { return NameCollection() + ":" + NameVariable(); }
    const std::string& Description() const { return declaration.description; }
    const std::string& DefaultValue() const { return declaration.defValueString; }
    VarOwner Owner() const { return owner; }
    const trovelle::Collection* Collection() const;
    const VariableRev& GetVariableRev() const { return declaration; }

    /// Whether it was ever written, even with its default.
    bool Saved() const;
    /// The saved text, or else the declared default.
    std::string Value() const;
    /// The same without a copy, good until the save is next written.
    const std::string& ValueInPlace() const;
    /// Whether it holds an amount, which is never below nothing.
    bool IsCount() const { return declaration.count; }
    /// The fewest and the most that it holds, where it has such bounds; a count holds nothing below 0.
    std::optional<int> Least() const;
    std::optional<int> Most() const;
    /// Why the text is no value that it holds, being a number outside its bounds; none when it is one. Its
    /// default always is.
    std::optional<std::string> OutOfBounds(const std::string& text) const;
    /// Stores the text as it stands, whatever the variable's type; but a count beyond its bounds is stored
    /// as the nearest that it holds.
    void SetValueText(std::string text);
    /// The text that a write of this one stores.
    std::string StoredText(std::string text) const;
    /// The same, without raising ChangeVariableEvent: for a caller that writes many values and then raises it
    /// once for each variable.
    void StoreValueText(std::string text);

    /// Throws when the text is not a T.
    template <class T>
    T GetValue() const {
        return FromVariableText<T>(Value());
    }
    template <class T>
    T GetDefaultValue() const {
        return FromVariableText<T>(DefaultValue());
    }
    /// A value of another type is converted, with a warning; one that does not fit throws.
    template <class T>
    void SetValue(const T& data) {
        SetConverted(ToVariableText(data), variableTypeOf<T>);
    }
    template <class T>
    bool ValidateType() const {
        return variableTypeOf<T> == IdType();
    }

    bool operator==(const VariableBase& other) const;

    /// Raised after every write, even one that changes nothing; once for a list of operations, however often
    /// they write it (SaveManager::VariablesAssimilation).
    Event<> ChangeVariableEvent;

private:
    void SetConverted(const std::string& text, VariableType type);

    VariableRev declaration;
    VarOwner owner;
};

} // namespace trovelle
