/*
 * Turns an id, a name, a tag or a random draw into activity data, and that data into a live
 * controller. Each route ends in GenerateActivity, which has the data's template make an instance
 * under the node from Root. An empty lookup result passes through as an empty reference, so a
 * caller needs to check only the final result.
 */
#include "game/neighbours/spots/ActivitiesLoader.hpp"

#include "engine/base/Random.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/narrative/catalogue/CharacterActorActivityData.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/controllers/NActivityController.hpp"

namespace trovelle::ActivitiesLoader {

Ref<Node> Root() {
    const auto root = engine::Scenes::FindNode("Activities");
    return root ? root : Node::Create("Activities");
}

Ref<NActivityController> GenerateActivity(Ref<NActivityData> activity) {
    const auto original = activity ? activity->ActivityController() : nullptr;
    // Root is reached only when there is a template, so a failed request does not create the node.
    return original ? original->GenerateInstance(Root()) : nullptr;
}

Ref<NActivityController> GenerateActivityByID(int id) {
    return GenerateActivity(NActivityDatabase::GetActivityById(id));
}

Ref<NActivityController> GenerateActivityByName(const std::string& name) {
    Log::Info("{}", name);
    return GenerateActivity(NActivityDatabase::GetActivityByName(name));
}

Ref<NActivityController> GenerateActivityByTagName(const std::string& tagName) {
    const auto tag = engine::ParseEnum<ActivityTag>(tagName);
    if (!tag) {
        Log::Error("There is no activity tag {}", tagName);
        return nullptr;
    }
    return GenerateActivity(ActivityTagsUtility::FindActivityWithTag(*tag));
}

Ref<NActivityController> GenerateRandomActivity(const std::vector<Ref<NActivityData>>& activities) {
    // An empty list has nothing to draw from; an empty entry, if drawn, also ends in an empty
    // reference.
    return activities.empty() ? nullptr : GenerateActivity(engine::Random::Pick(activities));
}

Ref<NActivityController> GenerateIdolCharacter() {
    return GenerateActivityByID(characterId);
}

Ref<NActivityController> GenerateFanCharacter() {
    return GenerateActivityByID(fanId);
}

Ref<NActivityController> GeneratePlayerAvatar() {
    return GenerateActivityByID(avatarId);
}

Ref<NActivityController> GenerateRoom(int roomActivityId) {
    return GenerateActivityByID(roomActivityId);
}

} // namespace trovelle::ActivitiesLoader
