#include "engine/scene/Component.hpp"

#include "engine/base/Describe.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace engine {

DESCRIBE(Component, Object) {
    type.Field("enabled", &Component::enabled);
    type.Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::DebugName() const {
    return Object::DebugName() + " on " + (node ? node->Path() : "no node");
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Lifecycle::RefreshComponent(*this);
}

void Component::WantUpdates(bool wanted) {
    // One that wants none leaves the list at the end of the frame's updates, as one that never overrode it.
    wantsTick[UpdateTick] = wanted;
    Lifecycle::ListForTick(*this, UpdateTick);
}

void Component::OnFieldsChanged() {
    Lifecycle::RefreshComponent(*this);
}

Routine Component::StartRoutine(Task<> task) {
    if (!node->ActiveInHierarchy()) {
        Log::Warning("{} is inactive and cannot start a routine", DebugName());
        return {};
    }
    return Run(std::move(task), true, {});
}

} // namespace engine
