/*
 * Derives a scene's id and display name from its asset name, and picks its activities out of the
 * whole catalogue by that id. Nothing stores the id, so renaming the asset changes it and with it
 * the activities that belong to the scene.
 */
#include "game/narrative/catalogue/NSceneData.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/scenes/NSceneController.hpp"

namespace trovelle {

DESCRIBE(NSceneData, DataAsset) {
    type.Field("ownerRegion", &NSceneData::ownerRegion);
    type.Field("exclusions", &NSceneData::exclusions);
    type.Field("sceneObjects", &NSceneData::sceneObjects);
    type.Field("cameraSettings", &NSceneData::cameraSettings);
    type.Field("sceneController", &NSceneData::sceneController);
    type.Field("sceneRootObjects", &NSceneData::sceneRootObjects);
}

DESCRIBE(NBasicSceneData, NSceneData) {}

int NSceneData::GetIdFromSceneName(std::string_view sceneName) {
    // The position of the first character that is not a digit is also the count of leading digits:
    // 3 for "009_Garden", whose id is then 9. A name with no leading digit, with nothing but
    // digits, or with something other than "_" after them gives -1 without a log entry.
    const size_t digits = sceneName.find_first_not_of("0123456789");
    if (digits == 0 || digits == sceneName.npos || sceneName[digits] != '_') {
        return -1;
    }
    const auto id = engine::ParseInt(sceneName.substr(0, digits));
    if (!id) {
        Log::Error("Cannot parse the id of this scene, check naming.");
    }
    return id.value_or(-1);
}

std::string NSceneData::IdString() const {
    return engine::ToText(Id(), "D3");
}

std::string NSceneData::DataName() const {
    // "009_Garden" gives "Garden". Without a "_", npos + 1 wraps round to 0 and the whole name is
    // returned.
    return Name().substr(Name().find('_') + 1);
}

Ref<NSceneController> NSceneData::SceneController() const {
    return sceneController.Load();
}

Activities NSceneData::Activities() const {
    const int id = Id();
    // This is a copy, as the filter below must not remove anything from the catalogue's shared
    // list.
    trovelle::Activities own = NActivityDatabase::GetAllActivities();
    std::erase_if(own, [id](const auto& activity) { return NActivityData::SceneIdOf(activity->Id()) != id; });
    return own;
}

Activities NSceneData::FindActivitiesOfSystemType(const std::type_info& type) const {
    trovelle::Activities found = Activities();
    // Compares the exact class, so asking for NCharacterActivityData leaves out
    // CharacterActorActivityData.
    std::erase_if(found, [&](const auto& activity) { return activity->GetTypeInfo().Id() != type; });
    return found;
}

} // namespace trovelle
