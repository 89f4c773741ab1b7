#pragma once

#include "game/narrative/catalogue/NActivityData.hpp"
#include "game/narrative/controllers/NActivityController.hpp"
#include "game/neighbours/characters/CharacterOrientation.hpp"

namespace trovelle {

/// A fan in one pose, drawn from the front and from behind.
class FanController : public NActivityController {
public:
    /// Its pictures face left, so it mirrors for the opposite sides to a doll.
    void SetCharacterOrientation(CharacterOrientation orientation);

private:
    void Awake() override { defaultScale = GetNode().LocalScale(); }

    Ref<Node> frontSet;
    Ref<Node> backSet;
    Vec3 defaultScale{1};

    DESCRIBED(FanController);
};

/// The activity whose template is a fan.
class FanActivityData : public NActivityData {
public:
    NActivityType Type() const override { return NActivityType::Fan; }

    DESCRIBED(FanActivityData);
};

} // namespace trovelle
