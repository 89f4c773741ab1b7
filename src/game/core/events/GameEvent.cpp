/*
 * Describes the event types to the engine and holds the few bodies that are not templates; sending
 * and registering are done by the header's templates.
 */
#include "game/core/events/GameEvent.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(GameEvent, DataAsset) {
    type.Method("Send", &GameEvent::Send);
    type.Method("ShowListeners", &GameEvent::ShowListeners);
}

DESCRIBE(GameEventListener, Component) {
    type.Field("event", &GameEventListener::event);
    type.Field("response", &GameEventListener::response);
}

DESCRIBE(EventsList, Component) {
    type.Field("events", &EventsList::events);
    type.Method("InvokeEvent", &EventsList::InvokeEvent);
}

void GameEvent::ShowListeners() const {
    Log::Info("<color=magenta>###########################################</color>");
    CustomGameEvent::ShowListeners();
}

void EventsList::InvokeEvent(int index) {
    // With three entries, 0 to 2 raise one, while -1 and 3 do nothing. The signed size keeps the
    // comparison between signed numbers.
    if (index >= 0 && index < std::ssize(events)) {
        events[index].Raise();
    }
}

} // namespace trovelle
