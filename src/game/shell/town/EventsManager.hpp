#pragma once

#include "engine/scene/AuthoredEvent.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Tells whoever cares that the player has picked something up or put it down.
class EventsManager : public Component {
public:
    static Ref<EventsManager> Instance();

    engine::AuthoredEvent<> OnItemSelected;
    engine::AuthoredEvent<> OnItemDeselected;

private:
    void Awake() override;

    DESCRIBED(EventsManager);
};

} // namespace trovelle
