#pragma once

#include "engine/base/DateTime.hpp"

/// The source of the game clock: the device's local time, unless it was told to simulate one or to ask the
/// network. The game does neither, and its rules read NTimeManager.
namespace trovelle::ZiziveTime {

/// The simulated time when there is one, or else CurrentTime.
engine::DateTime Now();
engine::DateTime CurrentTime();
/// The days since 30 December 1899.
int Today();
/// The same for Now, with days that begin at eight in the morning.
int Day();
void SetSimulatedTime(engine::DateTime time);

/// Asks a time server, and after each failure the other one. It blocks for up to a second.
void Init();
/// To be called every frame: keeps the network's time running, and asks once a second until it has it.
void UpdateCache();
/// The milliseconds since 1900 by that server, or -1.
double NetTime(const std::string& server);
double NtpTime();
double GoogleTime();

} // namespace trovelle::ZiziveTime
