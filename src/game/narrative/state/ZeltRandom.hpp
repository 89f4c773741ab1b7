#pragma once

#include "engine/base/DateTime.hpp"
#include "engine/base/Random.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Named random sequences that are saved, so that their draws can be replayed until their time runs out.
class ZeltRandom {
public:
    /// One sequence. Every change to its seed, step or date is written to the preferences at once.
    class Block {
    public:
        struct SavedData {
            int seed = 0;
            int lastStep = 0;
            std::string lastRegenerationDate;

            DESCRIBED(SavedData);
        };

        using IntervalRule = std::function<engine::TimeSpan(engine::DateTime lastRegeneration)>;

        Block(std::string key, const IntervalRule& interval, bool checkForRegenerationEveryStep = false);
        Block(std::string key, engine::TimeSpan interval, bool checkForRegenerationEveryStep = false);
        Block(std::string key, engine::DateTime dateForRegeneration,
              bool checkForRegenerationEveryStep = false);

        const std::string& Key() const { return key; }
        int Seed() const { return savedData.seed; }
        int LastStep() const { return savedData.lastStep; }
        engine::DateTime LastRegenerationDate() const;
        /// Whether the seed had run out when this block was built.
        bool RegenerationDateReached() const { return regenerationDateReached; }
        engine::TimeSpan LeftTimeForRegeneration() const;

        /// Draws a new seed if one is due. The sequence only follows it at the next SetSeedStep.
        void CheckForRegeneration();
        /// Replays the sequence from its start to this step.
        void SetSeedStep(int step);

        int Next() { return Step().Next(); }
        int Next(int max) { return Step().Next(max); }
        double Value() { return Step().Value(); }
        int Range(int min, int max) { return min + Next(max - min); }

    private:
        engine::RandomGenerator& Step();
        void Save() const;

        std::string key;
        SavedData savedData;
        engine::RandomGenerator randomGenerator;
        engine::TimeSpan timeBetweenRegeneration;
        bool checkForRegenerationEveryStep = false;
        bool regenerationDateReached = false;
    };

    /// Null when none has that key.
    static Block* GetBlock(const std::string& key);
    static Block& SetBlock(Block block);
};

} // namespace trovelle
