#pragma once

#include "engine/base/DateTime.hpp"

/// The device's clocks. The driver and tests make them virtual: they then move only as frames pass.
namespace engine::Clock {

/// Local time.
DateTime Now();
DateTime UtcNow();
TimeSpan UtcOffset();
/// Seconds from an arbitrary start; changing the device's time does not move it.
double MonotonicSeconds();

void UseVirtual(DateTime localStart, TimeSpan utcOffset = {});
void UseSystem();
bool IsVirtual();
/// Lets virtual time pass.
void Advance(TimeSpan span);
/// Changes the virtual time of day, as a player may in the device's settings.
void Shift(TimeSpan span);

} // namespace engine::Clock
