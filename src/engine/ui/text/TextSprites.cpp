/*
 * Finds a sprite's picture key: the table comes first, a name with a slash stands as it is, and an
 * unlisted Hammer becomes icons/Hammer.
 */
#include "engine/ui/text/TextSprites.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/base/Json.hpp"
#include "engine/base/Text.hpp"

namespace engine {
namespace {

constexpr std::string_view tablePath = "TextSprites";

} // namespace

std::string TextSprites::KeyOf(std::string_view name) {
    if (const Json* key = Assets::Document(tablePath).Find(name)) {
        return key->AsText();
    }
    return Contains(name, "/") ? std::string(name) : "icons/" + std::string(name);
}

} // namespace engine
