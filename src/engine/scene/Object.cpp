/*
 * Ties an object's handle, instance id and running tasks to its lifetime. Run keeps the shared
 * state of each task it starts, and Retire stops those tasks before it gives the handle up. The
 * destructor calls Retire too; after an earlier call the handle releases nothing more.
 */
#include "engine/scene/Object.hpp"

#include "engine/base/Describe.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/scene/Scheduler.hpp"

namespace engine {
namespace {

int lastInstanceId = 0;

} // namespace

DESCRIBE(Object) {}

Object::Object() : handle(Handle::Acquire(*this)), instanceId(++lastInstanceId) {}

Object::~Object() {
    Retire();
}

const TypeInfo& Object::GetTypeInfo() const {
    return TypeInfo::Of(typeid(*this));
}

BoundField Object::FindField(std::string_view name) {
    // The cast to void* gives the start of the most derived object, the type that GetTypeInfo
    // describes.
    return GetTypeInfo().FindField(dynamic_cast<void*>(this), name);
}

void Object::FieldsWritten() {
    SceneChanges::NoteLook(*this);
    OnFieldsChanged();
}

std::string Object::DebugName() const {
    return TypeInfo::NameOf(typeid(*this));
}

Routine Object::Spawn(Task<> task, CancellationToken token) {
    return Run(std::move(task), false, std::move(token));
}

CancellationToken Object::DestructionToken() {
    return CancellationToken::WhileAlive(handle);
}

Routine Object::Run(Task<> task, bool stopsWhenInactive, CancellationToken token) {
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
    auto state = std::make_shared<RoutineState>(std::move(task), handle, std::move(token));
    state->stopsWhenInactive = stopsWhenInactive;
    // Listed before it starts, because the task runs at once up to its first wait and may itself
    // stop this object's routines.
    routines.push_back(state);
    Scheduler::Start(state);
    return Routine(state);
}

void Object::StopRoutines(bool spawnedToo) {
    // Stopping runs destructors of the task's locals, which may start or stop others.
    for (const auto& routine : std::vector(routines)) {
        if (spawnedToo || routine->stopsWhenInactive) {
            routine->Stop();
        }
    }
}

void Object::Retire() {
    // Tasks stop while the handle still resolves, so destructors of their locals can still reach
    // this object through a Ref.
    StopRoutines(true);
    handle.Release();
}

} // namespace engine
