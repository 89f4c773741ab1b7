#pragma once

#include "engine/base/Guid.hpp"
#include "game/narrative/actors/NActorActivityData.hpp"

namespace trovelle {

/// A place in a backdrop at which something can stand.
struct NBackgroundPointData {
    engine::Guid instanceId = engine::Guid::NewGuid();
    std::string name;
    Vec3 localPosition{0};
    Vec3 rotation{0};
    Vec3 scale{1};

    DESCRIBED(NBackgroundPointData);
};

/// The backdrop of a stage. It stays when the other actors are hidden.
class NBackgroundActivityData : public NActorActivityData {
public:
    NActivityType Type() const override { return NActivityType::Background; }
    const std::vector<NBackgroundPointData>& PointsData() const { return pointsData; }
    /// Null when there is none.
    const NBackgroundPointData* GetPointDataByGuid(const engine::Guid& guid) const;

private:
    std::vector<NBackgroundPointData> pointsData;

    DESCRIBED(NBackgroundActivityData);
};

/// The root of a backdrop that has appeared.
class NBackgroundActivityController : public NActorActivityController {
public:
    Ref<NBackgroundActivityData> BackgroundData() const { return Data().As<NBackgroundActivityData>(); }

    DESCRIBED(NBackgroundActivityController);
};

} // namespace trovelle
