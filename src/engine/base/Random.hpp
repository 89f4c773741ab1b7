#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {

/// A pseudo-random sequence (SplitMix64) that is the same for one seed on every machine. Each draw, of
/// whatever kind, consumes exactly one number.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed = 0) : state(static_cast<std::uint64_t>(seed)) {}

    /// From 0 up to but not including 1.
    double Value();
    /// From 0 up to but not including 2^31 - 1.
    int Next();
    /// From 0 up to but not including `max`.
    int Next(int max) { return Range(0, max); }
    /// `max` is excluded; equal bounds give that bound.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t state;
};

/// The game's general source of chance. It differs on every launch unless it is seeded.
namespace Random {

void Seed(std::int64_t seed);
/// From 0 up to but not including 1.
float Value();
/// `max` is excluded; equal bounds give that bound.
int Range(int min, int max);
float Range(float min, float max);
/// A position in a list of that size.
std::size_t Index(std::size_t size);

/// One element, each as likely as any other. Throws when there is none.
template <class List>
decltype(auto) Pick(List&& list) {
    if (std::empty(list)) {
        throw std::out_of_range("There is nothing to pick from");
    }
    return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(Index(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
    using std::swap;
    for (std::size_t left = std::size(list); left > 1; --left) {
        swap(list[left - 1], list[Index(left)]);
    }
}

} // namespace Random
} // namespace engine
