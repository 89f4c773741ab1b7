/*
 * Gives the town one shared pair of events that carry no data, and on waking destroys the node of
 * any copy that is not the scene's instance.
 */
#include "game/shell/town/EventsManager.hpp"

#include "engine/Describe.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {

DESCRIBE(EventsManager, Component) {
    type.Field("OnItemSelected", &EventsManager::OnItemSelected);
    type.Field("OnItemDeselected", &EventsManager::OnItemDeselected);
}

Ref<EventsManager> EventsManager::Instance() {
    return OneInScene<EventsManager>();
}

void EventsManager::Awake() {
    if (Instance() != this) {
        GetNode().Destroy();
    }
}

} // namespace trovelle
