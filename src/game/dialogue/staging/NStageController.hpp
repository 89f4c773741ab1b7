#pragma once

#include "game/Common.hpp"

namespace trovelle {

NAMED_ENUM(ScreenAlign, Left, Center, Right, None);

/// The places at which the actors of a conversation stand.
class NStageController : public Component {
public:
    // These throw for a place that the stage lacks.
    Vec3 GetStagePosition(ScreenAlign align) const { return Place(align).Position(); }
    Vec3 GetStagePositionRotation(ScreenAlign align) const { return Place(align).Rotation(); }
    Vec3 GetStagePositionScale(ScreenAlign align) const;
    /// Whether the place's scale replaces an actor's own, rather than multiplying it.
    bool IsPointUsingAbsoluteScale(ScreenAlign align) const;

private:
    Node& Place(ScreenAlign align) const { return *positions.at(engine::EnumName(align)); }

    /// By the name of the ScreenAlign.
    std::map<std::string, Ref<Node>> positions;

    DESCRIBED(NStageController);
};

} // namespace trovelle
