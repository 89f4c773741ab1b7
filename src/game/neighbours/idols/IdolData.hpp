#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// All that is known of one idol. It lives in memory only; its controllers share it.
struct IdolData {
    struct Favorite {
        int id = 0;
        bool isDiscovered = false;

        DESCRIBED(Favorite);
    };

    /// The time spent with another idol.
    struct Friend {
        int id = 0;
        float time = 0;

        DESCRIBED(Friend);
    };

    /// Saves the characters' progress, of which idols are not yet a part.
    static void Save();

    void AddFavoriteConsumable(int itemId) { favoriteConsumables.push_back({itemId}); }
    /// Unless it is listed already.
    void AddFavoriteFurniture(int itemId);
    // Both tell whether it is a favourite, which is then discovered.
    bool GiveConsumable(int itemId);
    bool GiveFurniture(int itemId);
    void BffCounter(int friendId, float time);
    /// By rising time.
    void SortFriends();

    void NotNewAnymore() { isNew = false; }
    void MoveAtHome(bool flag);
    void SetAcademy(std::string academy) { academyID = std::move(academy); }
    void MoveAtAcademy(bool flag, std::string academy);
    void MoveAtStation(bool flag) { isAtStation = flag; }
    void MoveInConcert(bool flag);
    void MoveInConcert(std::string stage, bool flag);
    void MoveOutside(bool flag);
    void SetPosition(Vec3 value) { position = value; }
    void SetActivity(std::string name) { currentActivity = std::move(name); }

    // A date that cannot be read is the minimum date.
    engine::DateTime DateBussy() const;
    engine::DateTime LastDateStation() const;
    void SetDateBussy(engine::DateTime date);
    void SetDateBussy(engine::DateTime date, engine::DateTime start);
    void SetLastDateStation(engine::DateTime date);
    void ResetStation();
    void SetCurrentTime(float time);

    void SetDuplicate(int count) { duplicates = count; }
    void Training(int value) { trainingLevel += value; }
    void GiveTraningLv();
    void FixTrainingLevel() { trainingLevel = std::max(trainingLevel, 0); }

    int id = 0;
    int level = 1;
    int trainingLevel = 0;
    int loveLevel = 0;
    int loveCount = 0;
    int dance = 0;
    int sing = 0;
    int charm = 0;
    Vec3 position{0};
    bool isNew = false;
    bool isAtHome = false;
    bool isAtStation = false;
    bool isInConcert = false;
    bool isOutside = false;
    int duplicates = 0;
    int evolutionLevel = 1;
    std::vector<Favorite> favoriteConsumables;
    std::vector<Favorite> favoriteFurnitures;
    std::vector<Friend> friends;
    // The rates of a station's rewards, and what is pending of each.
    float coins = 3;
    float shards = 0.1f;
    float PlayerLevel = 3;
    float coinsleft = 0;
    float shardsleft = 0;
    float PlayerLevelleft = 0;
    float currentTime = 0;
    std::string dateBussyStr;
    std::string lastDateStation;
    std::string dateStartStation;
    /// What it does on its furniture; empty while it is on none.
    std::string currentActivity;
    std::string concertStageId;
    /// Its neighbourhood.
    std::string academyID;

    DESCRIBED(IdolData);
};

} // namespace trovelle
