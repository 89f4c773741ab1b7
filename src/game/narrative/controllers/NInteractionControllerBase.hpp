#pragma once

#include "engine/input/PointerEvent.hpp"
#include "engine/scene/AuthoredEvent.hpp"
#include "game/Common.hpp"

namespace engine {
class Collider;
} // namespace engine

namespace trovelle {

class NActivityController;
class ZeltFlowchart;

/// Takes the taps on an activity, and knows the flowchart of its conversation.
class NInteractionControllerBase : public Component, public engine::IPointerClickHandler {
public:
    /// Binds the activity's flowchart. The activity's controller calls it when it wakes.
    virtual void Init();
    void OnPointerClick(engine::PointerEvent& event) override;
    void SetInteractionState(bool enabled);

    Ref<NActivityController> ActivityController() const;
    Ref<engine::Collider> InteractionCollider() const;
    /// Empty unless the activity is a character's.
    std::string FlowchartIdentifier() const;
    Ref<ZeltFlowchart> Flowchart() const { return flowchart; }

    engine::AuthoredEvent<> onPointerDown;

protected:
    void CheckForPriorityRemove() const;

    Ref<ZeltFlowchart> flowchart;

private:
    DESCRIBED(NInteractionControllerBase);
};

} // namespace trovelle
