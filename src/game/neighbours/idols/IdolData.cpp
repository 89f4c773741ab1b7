/*
 * Keeps one idol's record: where it is, what it likes, whom it has spent time with and when it is
 * busy. Dates are held as text, written in one format and parsed again on reading. The moves set
 * flags that are stored apart, so each one clears those that it rules out. Some setters end with
 * Save and others only change memory, so a caller that mixes them should put the saving one last.
 */
#include "game/neighbours/idols/IdolData.hpp"

#include "engine/Describe.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

using engine::DateTime;

// The format for every date written in this file. ReadDate must be able to parse what it produces.
constexpr std::string_view roundTrip = "o";

// A date that was never set is empty text and fails to parse too, so it reads as the minimum date,
// earlier than any other, and callers need no separate case for it.
DateTime ReadDate(const std::string& text) {
    return DateTime::Parse(text).value_or(DateTime::MinValue());
}

// Marks the first entry with that id. Discovering it again changes nothing and still returns true,
// so the result means that it is a favourite, not that it is newly found.
bool Discover(std::vector<IdolData::Favorite>& favorites, int itemId) {
    const auto found = std::ranges::find(favorites, itemId, &IdolData::Favorite::id);
    if (found == favorites.end()) {
        return false;
    }
    found->isDiscovered = true;
    return true;
}

} // namespace

DESCRIBE(IdolData::Favorite) {
    type.Field("id", &Favorite::id);
    type.Field("isDiscovered", &Favorite::isDiscovered);
}

DESCRIBE(IdolData::Friend) {
    type.Field("id", &Friend::id);
    type.Field("time", &Friend::time);
}

// A field added to the struct needs a line here as well, or it is left out of the description.
DESCRIBE(IdolData) {
    type.Field("id", &IdolData::id);
    type.Field("level", &IdolData::level);
    type.Field("trainingLevel", &IdolData::trainingLevel);
    type.Field("loveLevel", &IdolData::loveLevel);
    type.Field("loveCount", &IdolData::loveCount);
    type.Field("dance", &IdolData::dance);
    type.Field("sing", &IdolData::sing);
    type.Field("charm", &IdolData::charm);
    type.Field("position", &IdolData::position);
    type.Field("isNew", &IdolData::isNew);
    type.Field("isAtHome", &IdolData::isAtHome);
    type.Field("isAtStation", &IdolData::isAtStation);
    type.Field("isInConcert", &IdolData::isInConcert);
    type.Field("isOutside", &IdolData::isOutside);
    type.Field("duplicates", &IdolData::duplicates);
    type.Field("evolutionLevel", &IdolData::evolutionLevel);
    type.Field("favoriteConsumables", &IdolData::favoriteConsumables);
    type.Field("favoriteFurnitures", &IdolData::favoriteFurnitures);
    type.Field("friends", &IdolData::friends);
    type.Field("coins", &IdolData::coins);
    type.Field("shards", &IdolData::shards);
    type.Field("PlayerLevel", &IdolData::PlayerLevel);
    type.Field("coinsleft", &IdolData::coinsleft);
    type.Field("shardsleft", &IdolData::shardsleft);
    type.Field("PlayerLevelleft", &IdolData::PlayerLevelleft);
    type.Field("currentTime", &IdolData::currentTime);
    type.Field("dateBussyStr", &IdolData::dateBussyStr);
    type.Field("lastDateStation", &IdolData::lastDateStation);
    type.Field("dateStartStation", &IdolData::dateStartStation);
    type.Field("currentActivity", &IdolData::currentActivity);
    type.Field("concertStageId", &IdolData::concertStageId);
    type.Field("academyID", &IdolData::academyID);
}

// The manager may be absent, and then nothing is saved and nothing is logged.
void IdolData::Save() {
    if (const auto characters = MirelGameManager::UserCharactersManager()) {
        characters->SaveProgress();
    }
}

void IdolData::AddFavoriteFurniture(int itemId) {
    if (std::ranges::count(favoriteFurnitures, itemId, &Favorite::id) == 0) {
        // Only the id is given, so a new favourite starts undiscovered until GiveFurniture names
        // it.
        favoriteFurnitures.push_back({itemId});
    }
}

bool IdolData::GiveConsumable(int itemId) {
    return Discover(favoriteConsumables, itemId);
}

bool IdolData::GiveFurniture(int itemId) {
    return Discover(favoriteFurnitures, itemId);
}

// Adds up the time per friend: 5 and then 3 for the same id leave one entry with 8. New friends go
// to the end, so the list is out of order until SortFriends is called again.
void IdolData::BffCounter(int friendId, float time) {
    const auto found = std::ranges::find(friends, friendId, &Friend::id);
    if (found == friends.end()) {
        friends.push_back({friendId, time});
    } else {
        found->time += time;
    }
}

void IdolData::SortFriends() {
    // The friend with the most time ends up last. Being stable, the sort keeps friends with equal
    // times in the order they had.
    std::ranges::stable_sort(friends, {}, &Friend::time);
}

void IdolData::MoveAtHome(bool flag) {
    isAtHome = flag;
    Log::Info("{} move home {}", id, flag);
}

// The academy is stored whatever the flag says, so leaving home this way still records the one
// that is passed.
void IdolData::MoveAtAcademy(bool flag, std::string academy) {
    SetAcademy(std::move(academy));
    MoveAtHome(flag);
}

// Forgets both the stage and the academy, even when flag is true, and leaves the home and outside
// flags alone. The overload with a stage is the one that clears those.
void IdolData::MoveInConcert(bool flag) {
    Log::Info("Move concert");
    isInConcert = flag;
    concertStageId.clear();
    academyID.clear();
}

void IdolData::MoveInConcert(std::string stage, bool flag) {
    // Logged before the next line moves the text out of stage.
    Log::Info("Move concert {}", stage);
    concertStageId = std::move(stage);
    isInConcert = flag;
    // Cleared for either value of flag: an idol whose concert ends is neither at home nor outside
    // until another move says so. The academy is dropped only on going in.
    isAtHome = false;
    isOutside = false;
    if (flag) {
        academyID.clear();
    }
}

void IdolData::MoveOutside(bool flag) {
    isOutside = flag;
    Log::Info("{} move outside {}", id, flag);
    // Coming back in does not restore the academy; it has to be set anew.
    if (flag) {
        academyID.clear();
    }
}

DateTime IdolData::DateBussy() const {
    return ReadDate(dateBussyStr);
}

DateTime IdolData::LastDateStation() const {
    return ReadDate(lastDateStation);
}

void IdolData::SetDateBussy(DateTime date) {
    dateBussyStr = date.ToString(roundTrip);
    Save();
}

// The start is written first because the other overload saves, so one Save covers both dates.
void IdolData::SetDateBussy(DateTime date, DateTime start) {
    dateStartStation = start.ToString(roundTrip);
    SetDateBussy(date);
}

// Unlike SetDateBussy, this does not save.
void IdolData::SetLastDateStation(DateTime date) {
    lastDateStation = date.ToString(roundTrip);
}

void IdolData::ResetStation() {
    // Only what is pending goes back to zero; the rates in coins, shards and PlayerLevel stay.
    coinsleft = 0;
    shardsleft = 0;
    PlayerLevelleft = 0;
    Save();
}

void IdolData::SetCurrentTime(float time) {
    currentTime = time;
    Save();
}

void IdolData::GiveTraningLv() {
    // Training by itself changes only memory, hence the Save after it.
    Training(1);
    Save();
}

} // namespace trovelle
