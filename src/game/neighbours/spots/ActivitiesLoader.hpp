#pragma once

#include "game/Common.hpp"

namespace trovelle {

class NActivityController;
class NActivityData;

/// Spawns activities on demand, under the zone's "Activities" node, with which they go at a zone switch.
/// Each gives an empty reference when there is no such activity, or it has no template.
namespace ActivitiesLoader {

constexpr int characterId = 1001;
constexpr int fanId = 1002;
constexpr int avatarId = 1104;

/// Created when the zone has none.
Ref<Node> Root();

Ref<NActivityController> GenerateActivity(Ref<NActivityData> activity);
Ref<NActivityController> GenerateActivityByID(int id);
Ref<NActivityController> GenerateActivityByName(const std::string& name);
/// The first pose that carries the ActivityTag of this name.
Ref<NActivityController> GenerateActivityByTagName(const std::string& tagName);
/// Its Data() tells which was drawn.
Ref<NActivityController> GenerateRandomActivity(const std::vector<Ref<NActivityData>>& activities);

Ref<NActivityController> GenerateIdolCharacter();
Ref<NActivityController> GenerateFanCharacter();
Ref<NActivityController> GeneratePlayerAvatar();
Ref<NActivityController> GenerateRoom(int roomActivityId);

} // namespace ActivitiesLoader
} // namespace trovelle
