#pragma once

#include <vector>

#include "engine/animation/Ease.hpp"
#include "engine/base/Codec.hpp"

namespace engine {

/// A number that changes over time, level before its first key and after its last.
///
/// Content writes [[time, value], [time, value, "OutQuad"], ...], or just an ease for the way from 0 to 1.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Shapes the way from the key before.
        Ease ease = Ease::Linear;
    };

    Curve(Ease ease = Ease::Linear) : keys{{0, 0}, {1, 1, ease}} {}
    /// At least one key, in the order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    float Evaluate(float time) const;
    /// The time of the last key.
    float Length() const { return keys.back().time; }
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

DECLARE_CODEC(Curve);

/// A key as content wrote it, before its value is given a type.
struct AuthoredKey {
    float time = 0;
    Json value;
    Ease ease = Ease::Linear;
};

/// Reads [[time, value, ease], ...]; anything else is one value that holds all the time. Throws JsonError.
std::vector<AuthoredKey> ReadKeys(const Json& json, Ease defaultEase);

} // namespace engine
