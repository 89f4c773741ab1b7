#pragma once

#include "engine/device/PreferenceStore.hpp"
#include "engine/scene/Task.hpp"

/// The device's key-value store. Writes are cheap; they reach the disk together within a second, and at once
/// on `Flush`. A key that is missing or holds another type reads as the fallback.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
/// Counts a tally one further: one that was edited below nothing counts on from nothing, and one at the
/// largest int stays there rather than wrap round to the most negative.
void CountUp(std::string_view key, int fallback = 0);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// False when the disk refused; the write is then tried again until it succeeds.
bool Flush();
/// The same, for changes of megabytes: they are written on another thread while the frames go on. Changes
/// made meanwhile wait for the next commit, and a `Flush` meanwhile waits for this one.
Task<bool> FlushOffFrame();
/// True while the disk refuses the changes, which then live in memory only; false again once they are
/// written.
bool Failing();
const PreferenceStore::Values& All();

/// Opens the store in the data folder. Until then, as in unit tests, values live in memory only.
void Open(Durability durability = Durability::PowerLoss);
/// Goes back to an empty store in memory, without flushing.
void Close();
/// Flushes changes that have waited long enough; the frame loop calls it.
void Update(float elapsedSeconds);

} // namespace engine::Preferences
