#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

class NActivityData;

/// An activity that keeps the player waiting: while it is set, every change of scene leads to it alone.
namespace OverwrittenWaitActivity {

/// Empty when there is none.
Ref<NActivityData> ActivityData();
engine::TimeSpan LeftWaitTime();
/// False, with nothing saved, unless the activity's appear mode is OnlyShowThis.
bool Overwrite(int activityId, engine::DateTime start, engine::DateTime end);
bool Overwrite(int activityId, engine::TimeSpan duration);
/// Lets the wait end once its time has passed.
void EndOverwrite();
void ResetData();

} // namespace OverwrittenWaitActivity
} // namespace trovelle
