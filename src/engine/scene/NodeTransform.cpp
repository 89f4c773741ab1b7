#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Component.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneChanges.hpp"

namespace engine {
namespace {

Matrix RotationMatrix(Vec3 degrees) {
    Matrix matrix(1);
    for (const int axis : {1, 0, 2}) {
        if (degrees[axis] != 0) {
            Vec3 direction(0);
            direction[axis] = 1;
            matrix = glm::rotate(matrix, glm::radians(degrees[axis]), direction);
        }
    }
    return matrix;
}

// Under a mirror a flat turn goes the other way round.
Vec3 TurnDirection(const Node& parent) {
    const Vec3 scale = parent.WorldScale();
    return {1, 1, scale.x * scale.y < 0 ? -1 : 1};
}

} // namespace

void Node::SetLocalPosition(Vec3 value) {
    ++positionVersion;
    if (std::exchange(position, value) != value) {
        MarkMatrixStale();
    }
}

void Node::SetLocalRotation(Vec3 degrees) {
    rotation = degrees;
    MarkMatrixStale();
}

void Node::SetLocalScale(Vec3 value) {
    scale = value;
    MarkMatrixStale();
}

Vec3 Node::Rotation() const {
    return parent ? parent->Rotation() + rotation * TurnDirection(*parent) : rotation;
}

Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

void Node::SetPosition(Vec3 world) {
    SetLocalPosition(parent ? parent->WorldToLocal(world) : world);
}

void Node::SetRotation(Vec3 degrees) {
    SetLocalRotation(parent ? (degrees - parent->Rotation()) * TurnDirection(*parent) : degrees);
}

Vec3 Node::LocalToWorld(Vec3 point) const {
    return Vec3(WorldMatrix() * Vec4(point, 1));
}

// Undone step by step, because a matrix with a zero scale in it has no inverse.
Vec3 Node::WorldToLocal(Vec3 point) const {
    Vec3 local = (parent ? parent->WorldToLocal(point) : point) - position;
    if (rotation != Vec3(0)) {
        local = Vec3(glm::transpose(RotationMatrix(rotation)) * Vec4(local, 0));
    }
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
    }
    return local;
}

// Whatever was worked out from a placed component's world matrix read it, and so made it fresh: only a change
// to a fresh one needs counting. A moving camera, with nothing placed on or below it, changes nothing kept.
void Node::MarkMatrixStale() {
    if (MarkStale()) {
        SceneChanges::NoteLook(*this);
    }
}

bool Node::MarkStale() {
    // Below a stale node everything is stale already.
    if (std::exchange(matrixIsStale, true)) {
        return false;
    }
    bool placed =
        std::ranges::any_of(components, [](const auto& component) { return component->IsPlaced(); });
    for (const auto& child : children) {
        placed = child->MarkStale() || placed;
    }
    return placed;
}

void Node::RefreshMatrix() const {
    Matrix local = glm::scale(RotationMatrix(rotation), scale);
    local[3] = Vec4(position, 1);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    matrixStamp = ++matrixStamps;
    matrixIsStale = false;
}

} // namespace engine
