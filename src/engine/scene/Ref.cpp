/*
 * Keeps the table of slots through which handles find their objects. Acquire reuses a freed slot
 * or appends one, and Release empties it and raises its generation, so that older handles stop
 * matching.
 */
#include "engine/scene/Ref.hpp"

#include <ostream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/Object.hpp"

namespace engine {
namespace {

std::vector<uint32_t>& FreeSlots() {
    static auto& free = *new std::vector<uint32_t>;
    return free;
}

} // namespace

constinit Handle::Slot Handle::noSlot;
// Points at the one empty slot until the first Acquire, so a default handle reads as null even
// during static initialization.
constinit Handle::Slot* Handle::slots = &noSlot;

Handle::Handle(const Object* object) {
    if (object) {
        *this = object->handle;
    }
}

Handle Handle::Acquire(Object& object) {
    static auto& table = *new std::vector<Slot>(1);
    Handle handle;
    if (FreeSlots().empty()) {
        handle.slot = table.size();
        table.emplace_back();
        // Growing may move the table, so the pointer is taken anew.
        slots = table.data();
    } else {
        handle.slot = FreeSlots().back();
        FreeSlots().pop_back();
    }
    slots[handle.slot].object = &object;
    handle.generation = slots[handle.slot].generation;
    return handle;
}

void Handle::Release() const {
    if (GetObject()) {
        // After slot 3 with generation 0 is released, its next object gets generation 1, and old
        // handles give null.
        slots[slot] = {nullptr, generation + 1};
        FreeSlots().push_back(slot);
    }
}

void Handle::ThrowEmpty(const char* function) const {
    std::string_view type = function;
    // For text ending in "[with T = engine::Node]" this leaves "engine::Node".
    type = type.substr(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw std::runtime_error(fmt::format("used a reference to {} {}", WasSet() ? "a destroyed" : "no", type));
}

std::ostream& operator<<(std::ostream& out, const Handle& handle) {
    if (const Object* object = handle.GetObject()) {
        return out << object->DebugName();
    }
    return out << (handle.WasSet() ? "a destroyed object" : "nothing");
}

} // namespace engine
