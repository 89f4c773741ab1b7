/*
 * Reads a quest kind from an object's "id" or from a bare value, and writes it back as the object
 * form.
 */
#include "game/progression/quests/Quest.hpp"

namespace engine {

void Codec<trovelle::Quest>::Read(trovelle::Quest& value, const Json& json, ReadContext&) {
    value = static_cast<trovelle::Quest>(
        codec::ReadEnum(json.IsObject() ? json["id"] : json, &EnumInfoOf(value)));
}

Json Codec<trovelle::Quest>::Write(const trovelle::Quest& value) {
    return Json::Object({{"id", static_cast<int>(value)}});
}

} // namespace engine
