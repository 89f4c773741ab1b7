/*
 * Each frame advances an angle, places the node on the circle at that angle, and then takes its
 * facing from the step just made and its drawing order from its side of the centre.
 */
#include "game/presentation/world/OrbitUI.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"

namespace trovelle {

DESCRIBE(OrbitUI, Component) {
    type.Field("center", &OrbitUI::center).Required();
    type.Field("radius", &OrbitUI::radius);
    type.Field("speed", &OrbitUI::speed);
    type.Field("clockwise", &OrbitUI::clockwise);
    type.Field("startAngleOffset", &OrbitUI::startAngleOffset);
    type.Field("rotationOffset", &OrbitUI::rotationOffset);
}

void OrbitUI::Start() {
    angle = startAngleOffset;
    UpdatePosition();
}

void OrbitUI::Update() {
    Node& node = GetNode();
    // Read before the step, since the facing is the difference between the two positions.
    const Vec2 before = node.Position();
    angle += (clockwise ? -speed : speed) * engine::Time::Delta();
    UpdatePosition();

    // A step of zero has no direction, so the node keeps its last rotation. A step straight along
    // positive y gives 90 degrees plus rotationOffset.
    if (const Vec2 move = Vec2(node.Position()) - before; move != Vec2(0)) {
        node.SetRotation({0, 0, glm::degrees(std::atan2(move.y, move.x)) + rotationOffset});
    }
    if (node.Position().x > center->Position().x) {
        node.SetAsLastSibling();
    } else {
        node.SetAsFirstSibling();
    }
}

void OrbitUI::UpdatePosition() {
    const float radians = glm::radians(angle);
    GetNode().SetPosition(center->Position() + radius * Vec3(std::cos(radians), std::sin(radians), 0));
}

} // namespace trovelle
