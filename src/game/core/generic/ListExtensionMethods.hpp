#pragma once

#include <span>
#include <vector>

#include "engine/base/Random.hpp"

namespace trovelle::ListExtensionMethods {

/// The first `keep` items stay in place.
template <class T>
void Shuffle(std::vector<T>& list, size_t keep = 0) {
    std::span<T> rest = std::span(list).subspan(std::min(keep, list.size()));
    engine::Random::Shuffle(rest);
}

} // namespace trovelle::ListExtensionMethods
