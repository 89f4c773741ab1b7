#pragma once

#include "game/Common.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

/// Which parts of a rig a configuration changes, and what of them.
NAMED_ENUM(BodyConfigMask, Hair = 1, Skin = 2, Cloth = 4, SkinMovable = 8, HairColor = 16, Sprite = 32,
           SkinSprite = 64, HairWithoutColor = 128, LayeredCloth = 256, ClothLayeredPositionOnly = 512,
           ClothLayeredSpriteOnly = 1024, ClothLayeredSortingOnly = 2048, ClothHat = 4096, Naked = 8192,
           Item = 16384, FaceDeco = 32768, FaceDecoColor = 65536);

/// How one sprite of a rig looks and lies.
struct VisualConfigurationExtraObject {
    Ref<engine::Picture> sprite;
    Color color;
    int sortingOrder = 0;
    Vec3 positionOffSet{0};
    Vec3 rotationOffset{0};
    Vec3 localScale{1};

    DESCRIBED(VisualConfigurationExtraObject);
};

/// The values for one renderer of a rig, and sprites to hang from it.
struct VisualConfigurationChunkData : VisualConfigurationExtraObject {
    std::string targetGameObjectName;
    bool enabled = true;
    std::vector<VisualConfigurationExtraObject> extraObjects;

    DESCRIBED(VisualConfigurationChunkData);
};

/// One thing that an actor can wear: a hairstyle, a skin tone, a coat.
struct CharacterVisualConfigurationData : DataAsset {
    bool Has(BodyConfigMask flag) const { return engine::HasAnyFlag(influence, flag); }

    BodyConfigMask influence{};
    std::vector<VisualConfigurationChunkData> configurationChunks;

    DESCRIBED(CharacterVisualConfigurationData);
};

} // namespace trovelle
