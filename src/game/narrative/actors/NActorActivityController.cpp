/*
 * Stages one actor: it plays the animations and dresses the sprites. A configuration is found by
 * name in the character's wardrobe, noted per layer as equipped, and then handed to the rig. The
 * rig is built when the first configuration is loaded and kept from then on, so renderers added
 * later stay unknown until SetUpRenderers runs again.
 */
#include "game/narrative/actors/NActorActivityController.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "game/dialogue/cast/ZeltCharacter.hpp"
#include "game/narrative/actors/ActorVisualConfiguration.hpp"

namespace trovelle {

using ActorConfigurationHelper::GetConfigurationForActor;

DESCRIBE(NActorActivityController, NActivityController) {
    type.Field("characterAnimator", &NActorActivityController::characterAnimator);
    type.Field("characterNarrativeColor", &NActorActivityController::characterNarrativeColor);
    type.Field("character", &NActorActivityController::character);
    type.Method("TriggerAnimation", &NActorActivityController::TriggerAnimation);
    type.Method("LoadConfigurationByName", &NActorActivityController::LoadConfigurationByName);
    type.Method("CleanRenderersChilds", &NActorActivityController::CleanRenderersChilds);
}

void NActorActivityController::Awake() {
    NActivityController::Awake();
    // Until this has run, OriginalScale gives the default of 1 and not the node's own scale.
    originalScale = GetNode().LocalScale();
    if (characterAnimator) {
        characterAnimator->SetKeepStateWhenInactive(true);
    }
}

void NActorActivityController::TriggerAnimation(std::string_view trigger) {
    if (characterAnimator) {
        characterAnimator->SetTrigger(trigger);
    }
}

void NActorActivityController::DoFadeAnimation(std::string_view state) {
    if (characterAnimator) {
        characterAnimator->Play(state);
    } else {
        // Without an animator "Move_In" shows the actor, and every other state name hides it.
        SetActive(state == ActorEnter);
    }
}

void NActorActivityController::LoadVisualConfig(Configuration configuration) {
    // This comes before the check of the configuration, so even an empty one leaves a rig behind.
    if (!rig) {
        SetUpRenderers();
    }
    if (configuration) {
        EquipConfiguration(configuration);
        rig->Wear(*configuration);
    }
}

void NActorActivityController::LoadConfigurationByName(std::string_view name) {
    if (const auto wardrobe = GetConfigurationForActor(character)) {
        LoadVisualConfig(wardrobe->GetDataByName(name));
    }
}

auto NActorActivityController::GetConfigById(int id) const -> Configuration {
    const auto wardrobe = GetConfigurationForActor(character);
    return wardrobe ? wardrobe->GetDataById(id) : nullptr;
}

void NActorActivityController::EquipConfiguration(Configuration configuration) {
    using enum BodyConfigMask;
    // One configuration can fill several entries: Hair with HairColor (1 + 16 = 17) is noted under
    // both. A later one with HairColor alone replaces that entry and leaves the Hair entry.
    // Configurations with none of these four flags, such as a layered cloth, are worn without
    // being noted.
    for (const BodyConfigMask layer : {Skin, Cloth, Hair, HairColor}) {
        if (configuration->Has(layer)) {
            equipedConfigurations[layer] = configuration;
        }
    }
}

auto NActorActivityController::GetEquipedConfigByLayer(BodyConfigMask layer) const -> Configuration {
    const auto found = equipedConfigurations.find(layer);
    return found == equipedConfigurations.end() ? nullptr : found->second;
}

void NActorActivityController::CleanRenderersChilds() {
    // Extras come from the rig alone, so without one there is nothing to remove. The changed
    // renderers and the noted configurations stay as they are.
    if (rig) {
        rig->RemoveExtras();
    }
}

} // namespace trovelle
