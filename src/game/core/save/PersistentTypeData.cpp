/*
 * Converts the text of a saved value from one type to another and gives each type its zero text. A
 * text is parsed as the target type and written again, which both checks it and brings it to the
 * game's own form. Numbers and bools pass through a double on the way. A pair of types with no
 * conversion gives none, while a text that does not fit throws, so callers have to handle both.
 */
#include "game/core/save/PersistentTypeData.hpp"

#include "game/core/save/VariableText.hpp"

namespace trovelle {
namespace {

bool IsNumberOrBool(VariableType tag) {
    return tag == VariableType::Bool || PersistentTypeData::IsNumber(tag);
}

template <class T>
std::string Rewritten(const std::string& text) {
    return ToVariableText(FromVariableText<T>(text));
}

std::string ParseAs(const std::string& text, VariableType tag) {
    switch (tag) {
        case VariableType::Int:
            return Rewritten<int>(text);
        case VariableType::Float:
            return Rewritten<float>(text);
        case VariableType::Bool:
            return Rewritten<bool>(text);
        case VariableType::DateTime:
            return Rewritten<engine::DateTime>(text);
        // Only Double gets here: Convert returns early for String and Null, and NumberAs is called
        // for numbers and bools alone.
        default:
            return Rewritten<double>(text);
    }
}

std::string NumberAs(double number, VariableType tag) {
    if (tag == VariableType::Bool) {
        return ToVariableText(number != 0);
    }
    return ParseAs(ToVariableText(tag == VariableType::Int ? engine::RoundHalfToEven(number) : number), tag);
}

} // namespace

const std::type_info* PersistentTypeData::GetTypeFromEnum(TypeData tag) {
    switch (tag) {
        case TypeData::Int:
            return &typeid(int);
        case TypeData::Float:
            return &typeid(float);
        case TypeData::String:
        case TypeData::Null:
            return &typeid(std::string);
        case TypeData::Bool:
            return &typeid(bool);
        case TypeData::DateTime:
            return &typeid(engine::DateTime);
        case TypeData::Double:
            return &typeid(double);
    }
    return nullptr;
}

bool PersistentTypeData::IsNumber(TypeData tag) {
    return tag == TypeData::Int || tag == TypeData::Float || tag == TypeData::Double;
}

std::string PersistentTypeData::ZeroText(TypeData tag) {
    if (IsNumberOrBool(tag)) {
        return NumberAs(0, tag);
    }
    return tag == TypeData::DateTime ? engine::DateTime::MinValue().ToString() : "";
}

std::optional<std::string> PersistentTypeData::Convert(const std::string& text, TypeData from, TypeData to) {
    // Returned unread: "abc" from Int to Int comes back as it is, so this is no check of a text
    // against its own type.
    if (from == to || to == TypeData::String || to == TypeData::Null) {
        return text;
    }
    if (from == TypeData::String) {
        return ParseAs(text, to);
    }
    // Dates and JSON records convert to text alone.
    if (!IsNumberOrBool(from) || !IsNumberOrBool(to)) {
        return std::nullopt;
    }
    // A bool is read by its own type and then counts as 1 or 0.
    return NumberAs(from == TypeData::Bool ? FromVariableText<bool>(text) : FromVariableText<double>(text),
                    to);
}

// The text may be a stranger's megabytes, and the message ends up in a log line.
void ThrowUnreadable(std::string_view text, VariableType tag) {
    throw std::invalid_argument(
        fmt::format("\"{}\" cannot be read as {}", engine::Excerpt(text), engine::EnumName(tag)));
}

} // namespace trovelle
