/*
 * Publishes the nine pointer events and the see-through flag as named fields of the component, and
 * empties all the events in one call.
 */
#include "engine/input/EventTrigger.hpp"

#include "engine/Describe.hpp"

namespace engine {

DESCRIBE(EventTrigger, Component) {
    type.Field("onPointerDown", &EventTrigger::onPointerDown);
    type.Field("onPointerUp", &EventTrigger::onPointerUp);
    type.Field("onPointerClick", &EventTrigger::onPointerClick);
    type.Field("onPointerEnter", &EventTrigger::onPointerEnter);
    type.Field("onPointerExit", &EventTrigger::onPointerExit);
    type.Field("onBeginDrag", &EventTrigger::onBeginDrag);
    type.Field("onDrag", &EventTrigger::onDrag);
    type.Field("onEndDrag", &EventTrigger::onEndDrag);
    type.Field("onWheel", &EventTrigger::onWheel);
    type.Field("seeThrough", &EventTrigger::seeThrough);
}

// An event added to the class has to join this list as well as the description above, or Clear
// would leave its listeners in place.
void EventTrigger::Clear() {
    for (auto* event : {&onPointerDown, &onPointerUp, &onPointerClick, &onPointerEnter, &onPointerExit,
                        &onBeginDrag, &onDrag, &onEndDrag, &onWheel}) {
        event->Clear();
    }
}

} // namespace engine
