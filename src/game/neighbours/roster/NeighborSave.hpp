#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// How well the player knows one neighbour, and how far that neighbour's story has come.
class Friendship {
public:
    static int MaxLevel();

    int Level() const { return level; }
    int Points() const { return points; }
    bool IsMaxLevel() const { return level >= MaxLevel(); }
    int PointsRequired() const;
    /// Whether the level rose.
    bool GivePoints(int amount);

    int StoryBeat() const { return storyBeat; }
    int StorySubBeat() const { return storySubBeat; }
    void UpdateBeat();
    void UpdateSubBeat();

    engine::DateTime NexInterDate() const;
    engine::DateTime PrevInterDate() const;
    void SetInterDates(engine::DateTime previous, engine::DateTime next);

private:
    bool TryLevelUp();

    int level = 0;
    int points = 0;
    std::string nextInterDate;
    std::string prevInterDate;
    int storyBeat = 0;
    int storySubBeat = 0;

    DESCRIBED(Friendship);
};

/// What is saved of one neighbour.
struct NeighborSave {
    std::string Name;
    std::string ID;
    bool isInCoop = false;
    bool hasAppeared = false;
    trovelle::Friendship Friendship;
    /// Inventory ids of what the neighbour wears over the usual look.
    std::vector<int> favoriteClothes;

    DESCRIBED(NeighborSave);
};

} // namespace trovelle
