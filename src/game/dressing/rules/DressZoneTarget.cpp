/*
 * Finds the parts of a body zone by name and picks out their renderers. FindParts searches the
 * whole tree, below nodes that do not match too, and GetComponents rebuilds the renderer list from
 * gameObjects.
 */
#include "game/dressing/rules/DressZoneTarget.hpp"

#include "engine/render/SpriteRenderer.hpp"

namespace trovelle {
namespace {

void CollectParts(Node& node, std::string_view prefix, std::vector<Ref<Node>>& parts) {
    if (node.Name().starts_with(prefix)) {
        parts.emplace_back(node);
    }
    for (const Ref<Node> child : node.Children()) {
        CollectParts(*child, prefix, parts);
    }
}

} // namespace

std::vector<Ref<Node>> DressZoneTarget::FindParts(Node& root, std::string_view prefix) {
    std::vector<Ref<Node>> parts;
    CollectParts(root, prefix, parts);
    return parts;
}

void DressZoneTarget::GetComponents() {
    // Starting empty keeps repeated calls from adding duplicates. Skipped parts leave no gap: if
    // only the second and third parts have renderers, these get indices 0 and 1.
    spriteRenderer.clear();
    for (const Ref<Node> part : gameObjects) {
        if (!part) {
            Log::Error("SOME OBJECT TO SETUP IS NULL TRY TO ASSING CORRECTLY");
        } else if (const auto renderer = part->GetComponent<engine::SpriteRenderer>()) {
            spriteRenderer.push_back(renderer);
        }
    }
}

std::string DressZoneTarget::ToString() const {
    return "TargetName: " + TargetName + ", ObjName: " + ObjName;
}

} // namespace trovelle
