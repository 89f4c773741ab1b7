#pragma once

#include "game/Common.hpp"

namespace trovelle {

struct CharacterVisualConfigurationData;
class ZeltCharacter;

/// Gives a configuration's asset a number.
struct VisualConfigurationRelation {
    std::string configName;
    int configId = 0;

    DESCRIBED(VisualConfigurationRelation);
};

/// All that one character can wear. The configurations lie in ActorConfigurationsData/ + this asset's name.
class ActorVisualConfiguration : public DataAsset {
public:
    using Configuration = Ref<CharacterVisualConfigurationData>;

    const std::string& CharacterName() const { return characterName; }
    Ref<ZeltCharacter> Character() const { return character; }
    const std::vector<VisualConfigurationRelation>& ConfigurationsNames() const { return configurationsData; }

    // Empty when there is no such relation, or its asset is missing.
    Configuration GetDataByName(std::string_view name) const;
    Configuration GetDataById(int id) const;
    std::vector<Configuration> GetCharacterVisualConfigList() const;
    /// Those whose name holds the word.
    std::vector<Configuration> GetConfigurationSetByNameIncidences(std::string_view word) const;

private:
    std::string Folder() const { return "ActorConfigurationsData/" + Name(); }
    Configuration Load(const VisualConfigurationRelation& relation) const;

    std::string characterName;
    Ref<ZeltCharacter> character;
    std::vector<VisualConfigurationRelation> configurationsData;

    DESCRIBED(ActorVisualConfiguration);
};

/// Finds the first fitting asset under ActorConfigurations/; empty when there is none.
namespace ActorConfigurationHelper {

Ref<ActorVisualConfiguration> GetConfigurationForActor(std::string_view characterName);
Ref<ActorVisualConfiguration> GetConfigurationForActor(Ref<ZeltCharacter> character);

} // namespace ActorConfigurationHelper
} // namespace trovelle
