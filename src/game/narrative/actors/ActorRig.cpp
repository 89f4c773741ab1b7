/*
 * Dresses an actor by copying values from configuration chunks onto the sprite renderers under its
 * root. The constructor sorts the renderers into tables by name, and Wear then takes the chunks in
 * order, looking up each target by its exact name. The configuration's flags become a set of
 * Aspect bits, and Change writes just the aspects whose bits are set, so the rest of the renderer
 * keeps its earlier look. Extra sprites are added as child nodes and pile up over several calls of
 * Wear until RemoveExtras destroys them.
 */
#include "game/narrative/actors/ActorRig.hpp"

#include "engine/base/Text.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace trovelle {

using engine::SpriteRenderer;
using Chunk = VisualConfigurationChunkData;
using Configuration = CharacterVisualConfigurationData;

namespace {

/// In the order of the tables.
constexpr std::string_view nameMarks[] = {"Skin", "Cloth", "Hair", "Sprite_", "Item_", "FaceDeco_"};

/// What a chunk can change of a renderer.
enum Aspect { Shown = 1, Picture = 2, Order = 4, Tint = 8, Place = 16, Scale = 32 };

// Turns a condition into bits that can be or-ed together, so several flags of one configuration
// add up instead of excluding each other.
int When(bool holds, int aspects) {
    return holds ? aspects : 0;
}

// Scale is never part of this. A chunk with a picture gives 1 + 2 + 4 + 8 + 16 = 31; one without
// gives 23, which leaves the renderer's colour as it was.
int FullAspects(const Chunk& chunk) {
    return Shown | Picture | Order | Place | When(bool(chunk.sprite), Tint);
}

// The three flags combine. HairWithoutColor with HairColor gives 1 + 2 + 16 + 8 = 27, which is all
// that Hair gives for a chunk with a picture, except the sorting order.
int HairAspects(const Configuration& worn, const Chunk& chunk) {
    return When(worn.Has(BodyConfigMask::Hair), FullAspects(chunk)) |
           When(worn.Has(BodyConfigMask::HairWithoutColor), Shown | Picture | Place) |
           When(worn.Has(BodyConfigMask::HairColor), Tint);
}

int SkinAspects(const Configuration& worn) {
    return When(worn.Has(BodyConfigMask::Skin), Shown | Tint) |
           When(worn.Has(BodyConfigMask::SkinMovable), Place) |
           When(worn.Has(BodyConfigMask::SkinSprite), Picture);
}

// Shown is not among these bits, so a chunk's enabled value has no effect on face decorations.
int FaceAspects(const Configuration& worn) {
    return When(worn.Has(BodyConfigMask::FaceDeco), Picture | Order | Place) |
           When(worn.Has(BodyConfigMask::FaceDecoColor), Tint);
}

/// A layer without a picture leaves what lies under it alone.
int LayerAspects(const Configuration& worn, const Chunk& chunk) {
    if (!chunk.sprite) {
        return 0;
    }
    return When(worn.Has(BodyConfigMask::LayeredCloth), FullAspects(chunk)) |
           When(worn.Has(BodyConfigMask::ClothLayeredPositionOnly), Place) |
           When(worn.Has(BodyConfigMask::ClothLayeredSpriteOnly), Picture) |
           When(worn.Has(BodyConfigMask::ClothLayeredSortingOnly), Order);
}

void Change(SpriteRenderer* renderer, const Chunk& chunk, int aspects) {
    // Callers pass the result of Find directly, so a target that is missing from a table ends here
    // without effect.
    if (!renderer) {
        return;
    }
    Node& node = renderer->GetNode();
    if (aspects & Shown) {
        node.SetActive(chunk.enabled);
    }
    if (aspects & Picture) {
        renderer->SetPicture(chunk.sprite);
    }
    if (aspects & Order) {
        renderer->SetSortingOrder(chunk.sortingOrder);
    }
    if (aspects & Tint) {
        renderer->SetColor(chunk.color);
    }
    if (aspects & Place) {
        node.SetLocalPosition(chunk.positionOffSet);
        node.SetLocalRotation(chunk.rotationOffset);
    }
    if (aspects & Scale) {
        node.SetLocalScale(chunk.localScale);
    }
}

// The order of the cases matters. Layer flags count only without Cloth, and ClothHat and Naked
// count only with it, ClothHat winning over Naked. For example, Cloth with Naked (4 + 8192 = 8196)
// takes the picture away, while Naked alone falls to the layer rules and changes nothing.
void ChangeCloth(SpriteRenderer& cloth, const Configuration& worn, const Chunk& chunk) {
    if (!worn.Has(BodyConfigMask::Cloth)) {
        Change(&cloth, chunk, LayerAspects(worn, chunk));
    } else if (worn.Has(BodyConfigMask::ClothHat)) {
        const bool isHat = engine::Contains(chunk.targetGameObjectName, "_hat_");
        // A target without the hat mark in its name gets 0 bits, so a hat configuration leaves the
        // other clothes alone.
        Change(&cloth, chunk, When(isHat, Shown | Picture | Order | Place | Scale));
    } else if (worn.Has(BodyConfigMask::Naked)) {
        cloth.SetPicture(nullptr);
    } else {
        Change(&cloth, chunk, FullAspects(chunk));
    }
}

} // namespace

ActorRig::ActorRig(Node& root) {
    for (const auto& renderer : root.GetComponentsInChildren<SpriteRenderer>(engine::Inactive::Include)) {
        const std::string& name = renderer->Name();
        for (int table = 0; table < TableCount; ++table) {
            // A renderer goes into the first table whose mark fits and whose name is still free.
            // With three renderers called "Hair_Skin", the first lands in Skin, the second in
            // Hair, and the third in no table, so it is never changed.
            if (engine::Contains(name, nameMarks[table]) &&
                tables[table].try_emplace(name, renderer).second) {
                break;
            }
        }
    }
}

SpriteRenderer* ActorRig::Find(Table table, const std::string& name) const {
    const auto found = tables[table].find(name);
    return found == tables[table].end() ? nullptr : found->second.Get();
}

void ActorRig::Wear(const Configuration& configuration) {
    for (const Chunk& chunk : configuration.configurationChunks) {
        Apply(configuration, chunk);
        AddExtras(chunk);
    }
}

void ActorRig::Apply(const Configuration& configuration, const Chunk& chunk) {
    const std::string& target = chunk.targetGameObjectName;
    // This compares the whole mask, not one flag. Sprite together with Hair (32 + 1 = 33) goes on
    // to the rules below, and none of those touches the Sprite table.
    if (configuration.influence == BodyConfigMask::Sprite) {
        Change(Find(Sprite, target), chunk, FullAspects(chunk));
        return;
    }
    Change(Find(Hair, target), chunk, HairAspects(configuration, chunk));
    Change(Find(Skin, target), chunk, SkinAspects(configuration));
    Change(Find(Item, target), chunk,
           When(configuration.Has(BodyConfigMask::Item), Picture | Order | Place | Scale));
    // A face decoration shuts out a cloth of the same name, whereas the hair, skin and item tables
    // above are each tried regardless.
    if (SpriteRenderer* decoration = Find(FaceDeco, target)) {
        Change(decoration, chunk, FaceAspects(configuration));
    } else if (SpriteRenderer* cloth = Find(Cloth, target)) {
        ChangeCloth(*cloth, configuration, chunk);
    }
}

void ActorRig::AddExtras(const Chunk& chunk) {
    // Extras hang from one renderer, the first found in table order, and they are added whatever
    // the configuration's flags say.
    const auto holder = std::ranges::find_if(
        tables, [&](const auto& table) { return table.contains(chunk.targetGameObjectName); });
    if (holder == std::end(tables)) {
        return;
    }
    for (const VisualConfigurationExtraObject& extra : chunk.extraObjects) {
        const auto node =
            Node::Create("Extra_NewRenderer", holder->at(chunk.targetGameObjectName)->GetNode());
        const auto renderer = node->AddComponent<SpriteRenderer>();
        renderer->SetPicture(extra.sprite);
        renderer->SetSortingOrder(extra.sortingOrder);
        renderer->SetColor(extra.color);
        node->SetPosition(extra.positionOffSet);
        node->SetRotation(extra.rotationOffset);
        node->SetLocalScale(extra.localScale);
    }
}

void ActorRig::RemoveExtras() {
    for (const auto& table : tables) {
        for (const auto& [name, renderer] : table) {
            for (const auto& child : renderer->GetNode().Children()) {
                if (engine::Contains(child->Name(), "Extra_")) {
                    child->Destroy();
                }
            }
        }
    }
}

} // namespace trovelle
