#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The names by which texts call for pictures in `<sprite name=Hammer>`, read from the table
/// TextSprites.json. A name stands for the picture that the table gives it, so one picture may go by several
/// names.
namespace TextSprites {

/// The picture's key; a name missing from the table is an icon of that name.
std::string KeyOf(std::string_view name);

} // namespace TextSprites

} // namespace engine
