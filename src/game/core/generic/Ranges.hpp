#pragma once

#include "engine/base/Codec.hpp"
#include "engine/base/Random.hpp"

namespace trovelle {

/// The numbers from a start to an end. Content writes [start, end].
template <class T>
struct NumberRange {
    T start = 0;
    T end = 0;

    T Lenght() const { return end - start; }
    /// Both ends count.
    bool InRange(T value) const { return start <= value && value <= end; }
    /// A whole number is never the end itself.
    T GetRandomValue() const { return engine::Random::Range(start, end); }

    bool operator==(const NumberRange&) const = default;
};

using IntRange = NumberRange<int>;
using FloatRange = NumberRange<float>;

} // namespace trovelle

template <class T>
struct engine::Codec<trovelle::NumberRange<T>> {
    static void Read(trovelle::NumberRange<T>& range, const Json& json, ReadContext& context) {
        if (json.IsArray() && json.Items().size() != 2) {
            throw JsonError("a range is [start, end]");
        }
        Codec<T>::Read(range.start, json.IsArray() ? json.Items()[0] : json["start"], context);
        Codec<T>::Read(range.end, json.IsArray() ? json.Items()[1] : json["end"], context);
    }
    static Json Write(const trovelle::NumberRange<T>& range) {
        return Json::Object({{"start", range.start}, {"end", range.end}});
    }
};
