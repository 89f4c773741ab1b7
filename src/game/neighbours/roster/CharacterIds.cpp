/*
 * Translates between characters and record ids through one table, and derives display names from
 * the enum names. The lookups by id all go through TryGetCharacter, and FromID turns its empty
 * result into an exception that the two name functions pass on.
 */
#include "game/neighbours/roster/CharacterIds.hpp"

#include "engine/base/Text.hpp"
#include "game/core/generic/TextCase.hpp"

namespace trovelle::CharacterIdsExtensions {
namespace {

// Both directions read this table, so a new enum value needs a row here. Without one GetID returns
// an empty string for it and no id leads to it.
constexpr std::pair<CharacterIds, std::string_view> characterGuids[] = {
    {CharacterIds::Trovelle, "6f9d1738c638a4b269abd14b5449e3a8"},
    {CharacterIds::VarraQuell, "148b7dfe915ed42058853acd184622df"},
    {CharacterIds::OrleneTarn, "6fdbaf4c7388beb44b3b5875638410f3"},
    {CharacterIds::QuenbyVey, "f17de3705960b4ca5a892ad555d612af"},
    {CharacterIds::RowanOakes, "4490487eaa0c2489b8a4c416f8374ea0"},
    {CharacterIds::YsoldeOakes, "df035c7837da045d3a14fc1219a01c7f"},
    {CharacterIds::BrennTarnby, "62cd53f13f3524930bd02fe4f8b34f63"},
    {CharacterIds::IdreneFrenn, "d726ecc5953c04eb08a2785f7cda7923"},
    {CharacterIds::TamselWick, "d5b7a4ad3cd0949f3890d9718e9667df"},
};

} // namespace

std::string GetID(CharacterIds character) {
    for (const auto& [known, guid] : characterGuids) {
        if (known == character) {
            return std::string(guid);
        }
    }
    return {};
}

std::optional<CharacterIds> TryGetCharacter(std::string_view guid) {
    for (const auto& [character, known] : characterGuids) {
        if (engine::EqualsIgnoringCase(known, guid)) {
            return character;
        }
    }
    return std::nullopt;
}

CharacterIds FromID(std::string_view guid) {
    const auto character = TryGetCharacter(guid);
    if (!character) {
        throw std::out_of_range(fmt::format("No CharacterIds mapped for GUID '{}'.", guid));
    }
    return *character;
}

// The name comes from the enum value split at its capitals, so VarraQuell reads "Varra Quell" and
// renaming a value changes the name shown.
std::string GetFullName(std::string_view guid) {
    return SplitByCapital(engine::EnumName(FromID(guid)));
}

// Takes what stands before the first space. Trovelle has one capital, so its full and first names
// are the same.
std::string GetFirstName(std::string_view guid) {
    return engine::Split(GetFullName(guid), ' ').front();
}

} // namespace trovelle::CharacterIdsExtensions
