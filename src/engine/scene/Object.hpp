#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Described.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Task.hpp"

namespace engine {

class Problems;
class TypeInfo;
struct BoundField;

/// Anything that a Ref can point at, and that can own listeners and running tasks.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique in this run of the program.
    int InstanceId() const { return instanceId; }
    /// The description of its most derived type; throws when there is none.
    const TypeInfo& GetTypeInfo() const;
    /// A described field by name. Whoever writes through it calls FieldsWritten afterwards.
    BoundField FindField(std::string_view name);
    /// Counts the change to the scene, then tells the object.
    void FieldsWritten();
    /// What the log calls this object.
    virtual std::string DebugName() const;

    /// Runs the task up to its first wait, and on until it ends, is cancelled or this object is destroyed.
    Routine Spawn(Task<> task, CancellationToken token = {});
    /// Cancelled when this object is destroyed.
    CancellationToken DestructionToken();

    /// Described fields were written from outside: by loading, cloning or an animation.
    virtual void OnFieldsChanged() {}
    /// Reports what is wrong with this piece of content. Called by content validation only.
    virtual void Validate(Problems& /*problems*/) const {}

protected:
    Routine Run(Task<> task, bool stopsWhenInactive, CancellationToken token);
    void StopRoutines(bool spawnedToo);
    /// Empties every Ref to this object and stops its tasks, while all of it is still there.
    void Retire();

private:
    friend class Handle;

    Handle handle;
    int instanceId;
    std::vector<std::shared_ptr<RoutineState>> routines;

    DESCRIBED(Object);
};

} // namespace engine
