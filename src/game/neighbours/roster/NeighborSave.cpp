/*
 * Keeps a neighbour's friendship level, story position and interaction dates in a form that can be
 * saved. Points enter through GivePoints, which raises the level as far as they reach against the
 * balance table. Dates are held as text and parsed on each read. Nothing here writes the save, so
 * the caller must do that after a change.
 */
#include "game/neighbours/roster/NeighborSave.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Count.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

using engine::DateTime;

DESCRIBE(Friendship) {
    type.Field("level", &Friendship::level).Count();
    type.Field("points", &Friendship::points).Count();
    type.Field("nextInterDate", &Friendship::nextInterDate);
    type.Field("prevInterDate", &Friendship::prevInterDate);
    type.Field("storyBeat", &Friendship::storyBeat).Count();
    type.Field("storySubBeat", &Friendship::storySubBeat).Count();
}

DESCRIBE(NeighborSave) {
    type.Field("Name", &NeighborSave::Name);
    type.Field("ID", &NeighborSave::ID);
    type.Field("isInCoop", &NeighborSave::isInCoop);
    type.Field("hasAppeared", &NeighborSave::hasAppeared);
    type.Field("Friendship", &NeighborSave::Friendship);
    type.Field("favoriteClothes", &NeighborSave::favoriteClothes);
}

// The level indexes the balance table and the top level lies one past its last row: with 3 rows,
// levels 0 to 2 can still rise and 3 is the top.
int Friendship::MaxLevel() {
    return MirelGameManager::BalanceManager()->FriendshipLevel().Count();
}

int Friendship::PointsRequired() const {
    return MirelGameManager::BalanceManager()->FriendshipLevel().Clamped(level).pointsReq;
}

bool Friendship::GivePoints(int amount) {
    points = engine::AddToCount(points, amount, "Friendship.points");
    return TryLevelUp();
}

// One gift can raise several levels. With rows of 10 and 20, 45 points at level 0 give level 1
// with 25 left, then level 2, the top, where the 25 stay untouched. With 12 points the result is
// level 1 and 0, as max stops the count from going negative.
bool Friendship::TryLevelUp() {
    const int before = level;
    while (!IsMaxLevel() && points >= PointsRequired()) {
        ++level;
        if (!IsMaxLevel()) {
            // It costs what the level just reached requires, so little is carried over.
            points = std::max(0, points - PointsRequired());
        }
    }
    return level > before;
}

// Sub-beats count within the current beat, so a new beat starts them again from 0.
void Friendship::UpdateBeat() {
    storyBeat = engine::AddToCount(storyBeat, 1, "Friendship.storyBeat");
    storySubBeat = 0;
}

void Friendship::UpdateSubBeat() {
    storySubBeat = engine::AddToCount(storySubBeat, 1, "Friendship.storySubBeat");
}

// Text that does not parse counts as the earliest date, so friendCanInteract then sees no wait.
DateTime Friendship::NexInterDate() const {
    return DateTime::Parse(nextInterDate).value_or(DateTime::MinValue());
}

DateTime Friendship::PrevInterDate() const {
    return DateTime::Parse(prevInterDate).value_or(DateTime::MinValue());
}

void Friendship::SetInterDates(DateTime previous, DateTime next) {
    prevInterDate = previous.ToString("O");
    nextInterDate = next.ToString("O");
}

} // namespace trovelle
