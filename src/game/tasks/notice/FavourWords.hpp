#pragma once

#include <string>

namespace trovelle {

class NeighborTaskBase;
struct NeighborTrackeableTask;

/// What the notice and the map's cards say of a favour whose count could not move with what the player does:
/// one asked and not yet answered names who asks, and one put off says so. A count shown before the answer,
/// or after "Not today", stayed at "0/2" while the player bought two pieces, as if they did not count.
namespace favour_words {

/// An offered favour that nobody has asked the player for yet, unless it counts whatever the answer and its
/// count has moved.
bool WaitsForAnswer(const NeighborTrackeableTask& task, const NeighborTaskBase& type);

/// A favour put off with "Not today" or "Maybe later" whose count does not go on moving, or is already full.
bool ShowsNothingWhilePutOff(const NeighborTrackeableTask& task, const NeighborTaskBase& type);

/// "Varra Quell has a favour to ask", or empty when the giver is unknown.
std::string Offer(const NeighborTrackeableTask& task);

} // namespace favour_words
} // namespace trovelle
