#pragma once

#include "game/Common.hpp"

namespace engine {
class SpriteRenderer;
}

namespace trovelle {

/// The parts of one character or display that make up one body zone.
class DressZoneTarget {
public:
    DressZoneTarget() = default;
    DressZoneTarget(std::string targetName, std::string objName)
        : TargetName(std::move(targetName)), ObjName(std::move(objName)) {}

    /// The nodes on and below the root whose names start with the prefix, each before its children.
    static std::vector<Ref<Node>> FindParts(Node& root, std::string_view prefix);

    /// Gathers the renderers of the parts again. Parts without one are left out.
    void GetComponents();
    const std::vector<Ref<engine::SpriteRenderer>>& SpritesRenderer() const { return spriteRenderer; }
    std::string ToString() const;

    std::string TargetName;
    std::string ObjName;
    std::vector<Ref<Node>> gameObjects;

private:
    std::vector<Ref<engine::SpriteRenderer>> spriteRenderer;
};

} // namespace trovelle
