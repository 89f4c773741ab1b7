/*
 * Answers which characters an activity involves, either by reference or by name, and whether it is
 * plain enough to serve as a backup. The questions about several characters are built on those
 * about one, so an empty list of candidates gives false.
 */
#include "game/narrative/catalogue/NCharacterActivityData.hpp"

#include "engine/Describe.hpp"
#include "game/dialogue/cast/ZeltCharacter.hpp"

namespace trovelle {

DESCRIBE(NCharacterActivityData, NActivityData) {
    type.Field("flowchartId", &NCharacterActivityData::flowchartId);
    type.Field("characters", &NCharacterActivityData::characters);
}

bool NCharacterActivityData::HasCharacter(Ref<ZeltCharacter> character) const {
    return std::ranges::count(characters, character) > 0;
}

bool NCharacterActivityData::HasAnyCharacter(const std::vector<Ref<ZeltCharacter>>& others) const {
    return std::ranges::any_of(others, [this](const auto& other) { return HasCharacter(other); });
}

bool NCharacterActivityData::HasZeltCharacter(const std::string& name) const {
    // Compares the characters' name text, so the spelling and the case must match exactly.
    return std::ranges::any_of(characters,
                               [&](const auto& character) { return character->NameText() == name; });
}

bool NCharacterActivityData::HasAnyZeltCharacter(const std::vector<std::string>& names) const {
    return std::ranges::any_of(names, [this](const std::string& name) { return HasZeltCharacter(name); });
}

bool NCharacterActivityData::CanBeBackupCharacter() const {
    const auto& rules = ExclusionDependencies();
    // Exactly one character is needed, and a single rule of the kinds checked here is enough to
    // rule the activity out.
    return characters.size() == 1 && rules.tutorialMembers.empty() && rules.overwrittenActivities.empty() &&
           !rules.HasActivityExclusions() && !rules.HasItemsExclusions();
}

Ref<NCharacterActivityData> AsCharacterActivity(Ref<NActivityData> activity) {
    // The kind is compared because a cast alone would also accept CharacterActorActivityData,
    // which derives from this class. The activity itself must not be empty.
    return activity->Type() == NActivityType::Character ? activity.As<NCharacterActivityData>() : nullptr;
}

} // namespace trovelle
