/*
 * Declares the named fields through which configurations, their chunks and the extra sprites are
 * described to the engine. A configuration holds chunks, and a chunk is itself a sprite
 * description with a target name and further extras.
 */
#include "game/narrative/actors/CharacterVisualConfigurationData.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"

namespace trovelle {

DESCRIBE(VisualConfigurationExtraObject) {
    type.Field("sprite", &VisualConfigurationExtraObject::sprite);
    type.Field("color", &VisualConfigurationExtraObject::color);
    type.Field("sortingOrder", &VisualConfigurationExtraObject::sortingOrder);
    type.Field("positionOffSet", &VisualConfigurationExtraObject::positionOffSet);
    type.Field("rotationOffset", &VisualConfigurationExtraObject::rotationOffset);
    type.Field("localScale", &VisualConfigurationExtraObject::localScale);
}

DESCRIBE(VisualConfigurationChunkData, VisualConfigurationExtraObject) {
    type.Field("targetGameObjectName", &VisualConfigurationChunkData::targetGameObjectName).Required();
    type.Field("enabled", &VisualConfigurationChunkData::enabled);
    type.Field("extraObjects", &VisualConfigurationChunkData::extraObjects);
}

DESCRIBE(CharacterVisualConfigurationData, DataAsset) {
    // With a mask of 0 Has is false for every flag, so the chunks would change no renderer, though
    // their extra sprites would still be added.
    type.Field("influence", &CharacterVisualConfigurationData::influence).Required();
    type.Field("configurationChunks", &CharacterVisualConfigurationData::configurationChunks);
}

} // namespace trovelle
