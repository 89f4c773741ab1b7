#pragma once

#include "engine/base/Codec.hpp"
#include "engine/base/DateTime.hpp"
#include "engine/base/Guid.hpp"
#include "engine/base/OrderedMap.hpp"

namespace engine {

// Each is held as its text; an empty text reads as the default value.
DECLARE_CODEC(DateTime);
DECLARE_CODEC(TimeSpan);
DECLARE_CODEC(Guid);

template <class T>
struct Codec<OrderedMap<std::string, T>> : MapCodec<OrderedMap<std::string, T>, T> {};

} // namespace engine
