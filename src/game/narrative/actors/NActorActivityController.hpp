#pragma once

#include "game/narrative/actors/ActorRig.hpp"
#include "game/narrative/controllers/NActivityController.hpp"

namespace engine {
class Animator;
} // namespace engine

namespace trovelle {

class ZeltCharacter;

/// An activity that shows a character as a rig of sprites, which conversations can dress and stage.
class NActorActivityController : public NActivityController {
public:
    using Configuration = Ref<CharacterVisualConfigurationData>;

    static constexpr std::string_view ActorEnter = "Move_In";

    Ref<ZeltCharacter> Character() const { return character; }
    /// May be empty.
    Ref<engine::Animator> CharacterAnimator() const { return characterAnimator; }
    Color CharacterNarrativeColor() const { return characterNarrativeColor; }
    Vec3 OriginalScale() const { return originalScale; }

    void TriggerAnimation(std::string_view trigger);
    /// Plays an entrance or an exit. An actor without an animator just appears or disappears.
    void DoFadeAnimation(std::string_view state);

    /// Looks for the rig's sprites anew. The first configuration does that by itself.
    void SetUpRenderers() { rig.emplace(GetNode()); }
    // A configuration that does not exist changes nothing.
    void LoadVisualConfig(Configuration configuration);
    void LoadConfigurationByName(std::string_view name);
    Configuration GetConfigById(int id) const;
    /// The last that changed the skin, the clothes, the hair or its colour.
    Configuration GetEquipedConfigByLayer(BodyConfigMask layer) const;
    void CleanRenderersChilds();

protected:
    void Awake() override;

private:
    void EquipConfiguration(Configuration configuration);

    Ref<engine::Animator> characterAnimator;
    Color characterNarrativeColor{1, 127 / 255.0f, 78 / 255.0f, 1};
    Ref<ZeltCharacter> character;

    std::optional<ActorRig> rig;
    std::map<BodyConfigMask, Configuration> equipedConfigurations;
    Vec3 originalScale{1};

    DESCRIBED(NActorActivityController);
};

} // namespace trovelle
