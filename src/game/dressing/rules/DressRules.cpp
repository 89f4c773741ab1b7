/*
 * Changes the parts of a zone and captures their state. Most rules hold lists that run parallel to
 * the zone's renderers or nodes: SetRule fills them in part order, and LoadRule writes them back
 * by index. The icon offset differs in that it handles one node, and only while isDisplay is set.
 */
#include "game/dressing/rules/DressRules.hpp"

#include "engine/Describe.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace trovelle {
namespace {

using engine::SpriteRenderer;

// The shorter list ends the loop, so a zone whose number of parts differs from the captured one
// still loads: with 3 parts and 2 values, the third part keeps its state. Null parts are passed
// over without shifting the rest.
template <class Part, class Value, class Set>
void Apply(const std::vector<Ref<Part>>& parts, const std::vector<Value>& values, Set set) {
    for (size_t index = 0; index < std::min(parts.size(), values.size()); ++index) {
        if (parts[index]) {
            std::invoke(set, *parts[index], values[index]);
        }
    }
}

// Each part adds one value, which keeps the indexes in step for Apply. Unlike there, no part may
// be null.
template <class Part, class Value, class Get>
void Capture(const std::vector<Ref<Part>>& parts, std::vector<Value>& values, Get get) {
    values.clear();
    for (const Ref<Part>& part : parts) {
        values.push_back(std::invoke(get, *part));
    }
}

} // namespace

DESCRIBE(DressRule) {}
DESCRIBE(DressMesh, DressRule) {}
DESCRIBE(Ojos, DressRule) {}
DESCRIBE(DressFramework::Material, DressRule) {}

DESCRIBE(DressRuleReference) {
    type.Field("rules", &DressRuleReference::rules);
    type.Field("targetID", &DressRuleReference::targetID);
}

DESCRIBE(DressRuleSprite, DressRule) {
    type.Field("sprite", &DressRuleSprite::sprite).Names(engine::AssetKind::Picture);
}

void DressRuleSprite::LoadRule(const DressZoneTarget& target) const {
    Apply(target.SpritesRenderer(), sprite, [](SpriteRenderer& renderer, const std::string& key) {
        // SetRule stores an empty key for a renderer without a picture, so loading it clears
        // whatever the last dress left there.
        renderer.SetPicture(key.empty() ? nullptr : engine::Picture::Find(key));
    });
}

void DressRuleSprite::UnloadRule(const DressZoneTarget& target) const {
    // The keys are not read here; their number limits the clearing to the renderers that LoadRule
    // can reach.
    Apply(target.SpritesRenderer(), sprite, [](SpriteRenderer& renderer, auto&) { renderer.SetPicture({}); });
}

void DressRuleSprite::SetRule(const DressZoneTarget& target) {
    Capture(target.SpritesRenderer(), sprite, [](const SpriteRenderer& renderer) {
        return renderer.GetPicture() ? renderer.GetPicture()->Path() : "";
    });
}

DESCRIBE(DressRuleSpriteNull, DressRuleSprite) {}

void DressRuleSpriteNull::LoadRule(const DressZoneTarget& target) const {
    Log::Info("LOAD RULE NULL");
    DressRuleSprite::LoadRule(target);
}

DESCRIBE(DressRuleSpriteColor, DressRule) {
    type.Field("spriteColor", &DressRuleSpriteColor::spriteColor);
}

void DressRuleSpriteColor::LoadRule(const DressZoneTarget& target) const {
    Apply(target.SpritesRenderer(), spriteColor, &SpriteRenderer::SetColor);
}

void DressRuleSpriteColor::UnloadRule(const DressZoneTarget& target) const {
    // White takes the place of each stored colour, so renderers beyond the stored list keep
    // theirs.
    Apply(target.SpritesRenderer(), std::vector(spriteColor.size(), Color::White()),
          &SpriteRenderer::SetColor);
}

void DressRuleSpriteColor::SetRule(const DressZoneTarget& target) {
    Capture(target.SpritesRenderer(), spriteColor, &SpriteRenderer::GetColor);
}

DESCRIBE(DressRulePosition, DressRule) {
    type.Field("positions", &DressRulePosition::positions);
}

void DressRulePosition::LoadRule(const DressZoneTarget& target) const {
    Apply(target.gameObjects, positions, [](Node& part, Vec3 position) { part.SetLocalPosition(position); });
}

void DressRulePosition::SetRule(const DressZoneTarget& target) {
    Capture(target.gameObjects, positions, &Node::LocalPosition);
}

DESCRIBE(DressRuleRotation, DressRule) {
    type.Field("rotations", &DressRuleRotation::rotations);
}

void DressRuleRotation::LoadRule(const DressZoneTarget& target) const {
    Apply(target.gameObjects, rotations, &Node::SetLocalRotation);
}

void DressRuleRotation::SetRule(const DressZoneTarget& target) {
    Capture(target.gameObjects, rotations, &Node::LocalRotation);
}

DESCRIBE(DressRuleScale, DressRule) {
    type.Field("Scales", &DressRuleScale::Scales);
}

void DressRuleScale::LoadRule(const DressZoneTarget& target) const {
    Apply(target.gameObjects, Scales, &Node::SetLocalScale);
}

void DressRuleScale::SetRule(const DressZoneTarget& target) {
    Capture(target.gameObjects, Scales, &Node::LocalScale);
}

DESCRIBE(DressRuleSorting, DressRule) {
    type.Field("layerName", &DressRuleSorting::layerName);
    type.Field("layerOrder", &DressRuleSorting::layerOrder);
}

void DressRuleSorting::LoadRule(const DressZoneTarget& target) const {
    const auto& renderers = target.SpritesRenderer();
    // A layer and an order are set together, so the shortest list decides: 4 renderers, 4 names
    // and 3 orders change 3 renderers.
    for (size_t index = 0; index < std::min({renderers.size(), layerName.size(), layerOrder.size()});
         ++index) {
        if (renderers[index]) {
            renderers[index]->SetSorting(layerName[index], layerOrder[index]);
        }
    }
}

void DressRuleSorting::SetRule(const DressZoneTarget& target) {
    // Both captures walk the same renderers, so the two lists come out equally long.
    Capture(target.SpritesRenderer(), layerName, &SpriteRenderer::SortingLayer);
    Capture(target.SpritesRenderer(), layerOrder, &SpriteRenderer::SortingOrder);
}

DESCRIBE(DressRuleIconOffset, DressRule) {
    type.Field("offsetPosition", &DressRuleIconOffset::offsetPosition);
    type.Field("offsetScale", &DressRuleIconOffset::offsetScale);
    type.Field("hasAssign", &DressRuleIconOffset::hasAssign);
}

void DressRuleIconOffset::LoadRule(const DressZoneTarget& target) const {
    constexpr float negligibleSquared = 1e-10f;
    // The length is compared squared, so an offset shorter than 0.00001 counts as none, and its
    // scale is then left out too.
    if (!isDisplay || !hasAssign || glm::dot(offsetPosition, offsetPosition) < negligibleSquared) {
        return;
    }
    // The target must hold the node to move as its first part, as the one built in
    // MirelDressDisplay does; at() throws on an empty list.
    Node& icon = *target.gameObjects.at(0);
    icon.SetLocalPosition(offsetPosition);
    // A zero x means that there is no scale to apply, and the node keeps its own instead of
    // vanishing.
    if (offsetScale.x != 0) {
        icon.SetLocalScale(offsetScale);
    }
}

void DressRuleIconOffset::SetRule(const DressZoneTarget& target) {
    // A capture made without the flag keeps the stored offset, which would otherwise be
    // overwritten with the place of a zone's first part.
    if (!isDisplay) {
        return;
    }
    const Node& icon = *target.gameObjects.at(0);
    offsetPosition = icon.LocalPosition();
    offsetScale = icon.LocalScale();
    // LoadRule ignores the offset until this is set.
    hasAssign = true;
    Log::Info("SAVE LOCAL POSITION OFFSET IS ({}, {}, {})", offsetPosition.x, offsetPosition.y,
              offsetPosition.z);
}

} // namespace trovelle
