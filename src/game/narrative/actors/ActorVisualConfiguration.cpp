/*
 * Finds the wardrobe that belongs to a character and loads configurations from it. The helper
 * functions pick a wardrobe by character name or by character asset. The wardrobe itself stores
 * just names and numbers, and a lookup turns a matching relation into an asset path that is loaded
 * on request.
 */
#include "game/narrative/actors/ActorVisualConfiguration.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "game/dialogue/cast/ZeltCharacter.hpp"
#include "game/narrative/actors/CharacterVisualConfigurationData.hpp"

namespace trovelle {
namespace {

// The getter says which property is compared with the wanted value. Every call asks for all the
// wardrobes and searches them one by one, so callers that need one often should keep the result.
template <class Value, class Getter>
Ref<ActorVisualConfiguration> FindActor(const Value& wanted, Getter getter) {
    const auto all = engine::Assets::LoadAll<ActorVisualConfiguration>("ActorConfigurations");
    const auto found = std::ranges::find(all, wanted, getter);
    return found == all.end() ? nullptr : *found;
}

} // namespace

DESCRIBE(VisualConfigurationRelation) {
    type.Field("configName", &VisualConfigurationRelation::configName).Required();
    type.Field("configId", &VisualConfigurationRelation::configId);
}

DESCRIBE(ActorVisualConfiguration, DataAsset) {
    type.Field("characterName", &ActorVisualConfiguration::characterName);
    type.Field("character", &ActorVisualConfiguration::character);
    type.Field("configurationsData", &ActorVisualConfiguration::configurationsData);
}

auto ActorVisualConfiguration::Load(const VisualConfigurationRelation& relation) const -> Configuration {
    // A wardrobe asset named "Ana" and a relation named "Coat" give
    // "ActorConfigurationsData/Ana/Coat", so renaming the wardrobe asset also changes where its
    // configurations are looked for.
    return engine::Assets::Load<CharacterVisualConfigurationData>(Folder() + "/" + relation.configName);
}

auto ActorVisualConfiguration::GetDataByName(std::string_view name) const -> Configuration {
    const auto found = std::ranges::find(configurationsData, name, &VisualConfigurationRelation::configName);
    return found == configurationsData.end() ? nullptr : Load(*found);
}

auto ActorVisualConfiguration::GetDataById(int id) const -> Configuration {
    // The first match wins. A relation whose number was never set has 0, so asking for 0 finds the
    // first of those.
    const auto found = std::ranges::find(configurationsData, id, &VisualConfigurationRelation::configId);
    return found == configurationsData.end() ? nullptr : Load(*found);
}

auto ActorVisualConfiguration::GetCharacterVisualConfigList() const -> std::vector<Configuration> {
    // Reads the folder and not the relations, so configurations that have no relation are
    // included.
    return engine::Assets::LoadAll<CharacterVisualConfigurationData>(Folder());
}

auto ActorVisualConfiguration::GetConfigurationSetByNameIncidences(std::string_view word) const
    -> std::vector<Configuration> {
    std::vector<Configuration> found;
    for (const VisualConfigurationRelation& relation : configurationsData) {
        if (engine::Contains(relation.configName, word)) {
            // A relation whose asset is missing still adds an entry, so callers must check each
            // one for being empty.
            found.push_back(Load(relation));
        }
    }
    return found;
}

Ref<ActorVisualConfiguration> ActorConfigurationHelper::GetConfigurationForActor(
    std::string_view characterName) {
    return FindActor(characterName, &ActorVisualConfiguration::CharacterName);
}

Ref<ActorVisualConfiguration> ActorConfigurationHelper::GetConfigurationForActor(
    Ref<ZeltCharacter> character) {
    // Without this check an empty character would match the first wardrobe whose own character is
    // unset.
    return character ? FindActor(character, &ActorVisualConfiguration::Character) : nullptr;
}

} // namespace trovelle
