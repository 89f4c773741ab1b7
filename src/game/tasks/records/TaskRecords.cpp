#include <limits>

#include "engine/Describe.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tasks/records/UserTrackedTask.hpp"

namespace trovelle {
namespace {

using engine::DateTime;

constexpr std::string_view roundTrip = "o";

/// An empty date is written as the minimum date as it is read, so that the next save holds a date. A text
/// that does not read as a date counts as the minimum date too, but is left as it is.
DateTime ReadDate(std::string& text) {
    if (text.empty()) {
        text = DateTime::MinValue().ToString(roundTrip);
    }
    return DateTime::Parse(text).value_or(DateTime::MinValue());
}

} // namespace

DESCRIBE(NeighborTrackeableTask) {
    type.Field("ID", &NeighborTrackeableTask::ID);
    type.Field("tID", &NeighborTrackeableTask::tID);
    type.Field("NeighborID", &NeighborTrackeableTask::NeighborID);
    type.Field("ActivityID", &NeighborTrackeableTask::ActivityID);
    type.Field("Value", &NeighborTrackeableTask::Value);
    type.Field("Current", &NeighborTrackeableTask::Current).Count();
    type.Field("Goal", &NeighborTrackeableTask::Goal).Count();
    // An item's or a pet's id; one below nothing names nothing, and a favour that asks for it could never be
    // done.
    type.Field("RequestedItem", &NeighborTrackeableTask::RequestedItem)
        .Within(0, std::numeric_limits<int>::max());
    type.Field("RequestedItems", &NeighborTrackeableTask::RequestedItems);
    type.Field("autoAccept", &NeighborTrackeableTask::autoAccept);
    type.Field("status", &NeighborTrackeableTask::status).Member();
    type.Field("behaviourType", &NeighborTrackeableTask::behaviourType).Member();
    type.Field("isTutorial", &NeighborTrackeableTask::isTutorial);
    type.Field("cooldownEndTime", &NeighborTrackeableTask::cooldownEndTime);
    type.Field("cooldownUses", &NeighborTrackeableTask::cooldownUses).Count();
}

DESCRIBE(UserTrackedTask) {
    type.Field("dateReloadTaks", &UserTrackedTask::dateReloadTaks);
    type.Field("dateNotify", &UserTrackedTask::dateNotify);
    type.Field("ActiveTask", &UserTrackedTask::ActiveTask);
    type.Field("storyTaskOwners", &UserTrackedTask::storyTaskOwners);
    type.Field("usedTask", &UserTrackedTask::usedTask);
    type.Field("usedNeighbors", &UserTrackedTask::usedNeighbors);
}

DateTime NeighborTrackeableTask::CooldownEndTime() const {
    return ReadDate(cooldownEndTime);
}

void NeighborTrackeableTask::SetCooldownEndTime(DateTime date) {
    cooldownEndTime = date.ToString(roundTrip);
}

bool NeighborTrackeableTask::IsOnCooldown() const {
    return NTimeManager::CurrentTime() < CooldownEndTime();
}

bool NeighborTrackeableTask::IsActiveTask() const {
    if (status == StatusTask::Completed) {
        return !IsOnCooldown();
    }
    return status >= StatusTask::Received && status <= StatusTask::Pending;
}

DateTime UserTrackedTask::ReloadDate() const {
    return ReadDate(dateReloadTaks);
}

void UserTrackedTask::SetReloadDate(DateTime date) {
    dateReloadTaks = date.ToString(roundTrip);
}

DateTime UserTrackedTask::DateNotify() const {
    return ReadDate(dateNotify);
}

void UserTrackedTask::SetDateNotify(DateTime date) {
    dateNotify = date.ToString(roundTrip);
}

} // namespace trovelle
