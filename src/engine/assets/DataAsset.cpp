/*
 * Describes DataAsset as an Object without described fields of its own.
 */
#include "engine/assets/DataAsset.hpp"

#include "engine/base/Describe.hpp"

namespace engine {

DESCRIBE(DataAsset, Object) {}

} // namespace engine
