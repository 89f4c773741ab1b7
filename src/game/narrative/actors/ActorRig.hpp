#pragma once

#include "game/narrative/actors/CharacterVisualConfigurationData.hpp"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace trovelle {

/// An actor's sprites, sorted into kinds by their names, and the rules by which a configuration changes each.
class ActorRig {
public:
    explicit ActorRig(Node& root);

    void Wear(const CharacterVisualConfigurationData& configuration);
    /// Takes away the extra sprites that configurations have added.
    void RemoveExtras();

private:
    enum Table { Skin, Cloth, Hair, Sprite, Item, FaceDeco, TableCount };

    /// Null when the table has no renderer of that name.
    engine::SpriteRenderer* Find(Table table, const std::string& name) const;
    void Apply(const CharacterVisualConfigurationData& configuration,
               const VisualConfigurationChunkData& chunk);
    void AddExtras(const VisualConfigurationChunkData& chunk);

    std::map<std::string, Ref<engine::SpriteRenderer>> tables[TableCount];
};

} // namespace trovelle
