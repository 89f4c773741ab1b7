/*
 * Describes the outfit assets and picks the one for a given date: the events are tried in order,
 * and the default is the last resort.
 */
#include "game/dialogue/cast/ActorDressData.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(ActorDressData, DataAsset) {
    type.Field("visualConfigNames", &ActorDressData::visualConfigNames);
}

DESCRIBE(ActorDressDataEvent) {
    type.Field("eventName", &ActorDressDataEvent::eventName);
    type.Field("dressData", &ActorDressDataEvent::dressData).Required();
    type.Field("dateModifier", &ActorDressDataEvent::dateModifier);
}

DESCRIBE(ActorDressDataCollection, DataAsset) {
    type.Field("defaultDressData", &ActorDressDataCollection::defaultDressData);
    type.Field("dressDataEvents", &ActorDressDataCollection::dressDataEvents);
}

Ref<ActorDressData> ActorDressDataCollection::GetCurrentEvent(engine::DateTime now) const {
    // Order decides where dates overlap: if the first and second events are both on, the first is
    // worn.
    for (const ActorDressDataEvent& event : dressDataEvents) {
        if (event.IsAvailable(now)) {
            return event.dressData;
        }
    }
    // The default is not a required field, so the result can be empty.
    return defaultDressData;
}

} // namespace trovelle
