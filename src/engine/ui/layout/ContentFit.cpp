/*
 * Registers the fields that choose which axes follow their content and between which lengths they
 * stay.
 */
#include "engine/ui/layout/ContentFit.hpp"

#include "engine/Describe.hpp"

namespace engine {

DESCRIBE(ContentFit, LayoutComponent) {
    type.Field("width", &ContentFit::width);
    type.Field("height", &ContentFit::height);
    type.Field("min", &ContentFit::min);
    type.Field("max", &ContentFit::max);
}

} // namespace engine
