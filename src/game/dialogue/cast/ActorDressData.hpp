#pragma once

#include "game/Common.hpp"
#include "game/narrative/dates/NDateModifier.hpp"

namespace trovelle {

/// An actor's outfit, as the names of its visual configurations.
struct ActorDressData : DataAsset {
    std::vector<std::string> visualConfigNames;

    DESCRIBED(ActorDressData);
};

/// An outfit for certain dates.
struct ActorDressDataEvent {
    bool IsAvailable(engine::DateTime now) const { return dateModifier.TimeInRange(now); }

    std::string eventName;
    Ref<ActorDressData> dressData;
    NDateModifier dateModifier;

    DESCRIBED(ActorDressDataEvent);
};

/// What an actor wears through the year.
class ActorDressDataCollection : public DataAsset {
public:
    /// The outfit of the first event that is on, or else the everyday one.
    Ref<ActorDressData> GetCurrentEvent(engine::DateTime now) const;

private:
    Ref<ActorDressData> defaultDressData;
    std::vector<ActorDressDataEvent> dressDataEvents;

    DESCRIBED(ActorDressDataCollection);
};

} // namespace trovelle
