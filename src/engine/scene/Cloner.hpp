#pragma once

#include <optional>

#include "engine/scene/Component.hpp"
#include "engine/scene/RefCodec.hpp"

namespace engine {

/// Copies one tree of nodes. Internal to the engine; the game calls Instantiate.
class Cloner {
public:
    /// The copy belongs to no scene and has not woken.
    std::unique_ptr<Node> Copy(const Node& original);
    Node& Instantiate(const Node& original, Ref<Node> parent, std::optional<Vec3> position);
    Handle CopyOf(const Object& original) const { return clones.Remap(Handle(&original)); }

private:
    std::unique_ptr<Node> CopyStructure(const Node& original);
    void Pair(const Object& original, Object& copy);

    CloneMap clones;
    std::vector<std::pair<const Object*, Object*>> pairs;
};

} // namespace engine
