#pragma once

#include "game/narrative/actors/NActorActivityController.hpp"
#include "game/narrative/catalogue/NActivityData.hpp"

namespace trovelle {

/// An activity that is an actor on a conversation's stage.
class NActorActivityData : public NActivityData {
public:
    NActivityType Type() const override { return NActivityType::Actor; }
    Ref<NActorActivityController> ActorActivityController() {
        return ActivityController().As<NActorActivityController>();
    }

    DESCRIBED(NActorActivityData);
};

} // namespace trovelle
