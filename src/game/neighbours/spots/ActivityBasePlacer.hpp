#pragma once

#include "engine/animation/Tween.hpp"
#include "game/Common.hpp"
#include "game/neighbours/spots/AceptableMask.hpp"
#include "game/neighbours/spots/ActivityTag.hpp"

namespace trovelle {

class ActivityItemPivot;

/// Neighbours and the avatar only take placers that are no station.
NAMED_ENUM(StationType, None, Work, Training);

/// Something with spots on which a character can be dropped. It bobs while one is held over it.
class ActivityBasePlacer : public Component {
public:
    /// The first on the layer "Furniture" within this distance; may be empty.
    static Ref<ActivityBasePlacer> At(Vec2 point, float radius);

    /// Sets the spots up, and registers them so that behaviours can find them.
    virtual void Init();

    const std::vector<Ref<ActivityItemPivot>>& Pivots() const { return pivots; }
    /// Whether a spot is free.
    bool IsAvailable() const;
    virtual bool CanTakePlacer(const std::string& /*ownerID*/) const { return IsAvailable(); }
    /// The nearest; empty when all are taken.
    Ref<ActivityItemPivot> GetFreePivot(Vec2 position) const;
    /// Of the first spot.
    Ref<Node> PlacePosition() const;
    std::vector<ActivityTag> ActivityTags() const;

    trovelle::StationType StationType() const { return stationType; }
    trovelle::AceptableMask AceptableMask() const { return aceptableMask; }
    void SetAceptableMask(trovelle::AceptableMask mask) { aceptableMask = mask; }

    virtual void InteractWithCharacter();
    virtual void StopInteractionAnim();

protected:
    void Awake() override { Init(); }
    void OnDestroy() override;

    trovelle::StationType stationType = trovelle::StationType::None;
    trovelle::AceptableMask aceptableMask = trovelle::AceptableMask::Public;
    std::vector<Ref<ActivityItemPivot>> pivots;

private:
    Task<> Bobbing();

    Vec3 originalScale{1};
    engine::Routine bobbing;
    engine::Tween squash;

    DESCRIBED(ActivityBasePlacer);
};

} // namespace trovelle
