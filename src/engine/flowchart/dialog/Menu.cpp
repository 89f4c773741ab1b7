/*
 * Describes the fields of a menu answer once, for the plain MenuChoice and for the Menu command
 * alike.
 */
#include "engine/flowchart/dialog/Menu.hpp"

#include "engine/Describe.hpp"

namespace engine {
namespace {

// Menu inherits these members from MenuChoice, so the same member pointers fit the builder of
// either type.
template <class T>
void DescribeChoice(TypeBuilder<T>& type) {
    type.Field("text", &MenuChoice::text).Required();
    type.Field("targetBlock", &MenuChoice::targetBlock).Required();
    type.Field("hideIfVisited", &MenuChoice::hideIfVisited);
    type.Field("interactable", &MenuChoice::interactable);
    type.Field("hideThisOption", &MenuChoice::hideThisOption);
}

} // namespace

DESCRIBE(MenuChoice) {
    DescribeChoice(type);
}

DESCRIBE(Menu, Command) {
    DescribeChoice(type);
}

} // namespace engine
