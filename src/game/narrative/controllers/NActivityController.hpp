#pragma once

#include "game/Common.hpp"

namespace trovelle {

class NActivityData;
class NInteractionControllerBase;

/// The root of an activity that has appeared in the world.
class NActivityController : public Component {
public:
    Ref<NActivityData> Data() const { return data; }
    void SetData(Ref<NActivityData> activity) { data = activity; }
    int Id() const;
    Ref<NInteractionControllerBase> InteractionController() const { return interactionController; }

    /// Called on a template: makes a copy of it, and uses up the activity's consumable items.
    Ref<NActivityController> GenerateInstance(Ref<Node> parent);
    void SetAutoSorting(bool on) { useAutoSorting = on; }

protected:
    /// An override calls this first.
    void Awake() override;

    Ref<NInteractionControllerBase> interactionController;
    bool isTutorial = false;

private:
    void SortByDepth();
    void ConsumeItems() const;

    Ref<NActivityData> data;
    bool useAutoSorting = true;
    float fakeOffset = 0;

    DESCRIBED(NActivityController);
};

} // namespace trovelle
