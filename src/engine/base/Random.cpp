/*
 * Draws random numbers by stepping a 64-bit state and mixing its bits. The Random functions share
 * one generator, made at first use from the system's random device, so each draw shifts what the
 * later ones give; Seed replaces it to make a sequence repeatable.
 */
#include "engine/base/Random.hpp"

#include <limits>
#include <random>

namespace engine {
namespace {

/// Goes on through a restart of the game, which must not deal the same cards again.
RandomGenerator& General() {
    static RandomGenerator generator = [] {
        std::random_device device;
        // Widened before the shift, since a 32-bit value cannot be shifted by 32; two draws fill
        // the seed.
        return RandomGenerator(static_cast<std::int64_t>(std::uint64_t{device()} << 32 | device()));
    }();
    return generator;
}

} // namespace

double RandomGenerator::Value() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBu;
    // The top 53 bits fit a double exactly, so the result runs from 0 to just below 1.
    return static_cast<double>((mixed ^ mixed >> 31) >> 11) * 0x1p-53;
}

int RandomGenerator::Next() {
    return Next(std::numeric_limits<int>::max());
}

int RandomGenerator::Range(int min, int max) {
    // Taken as double because max - min can overflow an int. max is left out: Range(3, 7) with
    // 0.99 gives 3 + 3 = 6.
    const double width = static_cast<double>(max) - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Value() * width));
}

float RandomGenerator::Range(float min, float max) {
    // Narrowing to float can round up, so max itself can come out here.
    return static_cast<float>(min + Value() * (static_cast<double>(max) - min));
}

void Random::Seed(std::int64_t seed) {
    General() = RandomGenerator(seed);
}

float Random::Value() {
    // Narrowing a double could round up to 1.
    constexpr int steps = 1 << 24;
    // Whole numbers up to 1 << 24 are exact in a float, and so is dividing them by a power of two.
    return static_cast<float>(General().Next(steps)) / steps;
}

int Random::Range(int min, int max) {
    return General().Range(min, max);
}

float Random::Range(float min, float max) {
    return General().Range(min, max);
}

std::size_t Random::Index(std::size_t size) {
    // For size 0 this gives 0, which is no valid index, so callers check for empty first.
    return static_cast<std::size_t>(General().Value() * static_cast<double>(size));
}

} // namespace engine
