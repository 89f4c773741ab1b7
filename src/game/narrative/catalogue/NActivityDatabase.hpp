#pragma once

#include "game/narrative/catalogue/NSceneData.hpp"

/// The catalogue: the scenes under ActivityDatabase/ and the activities under activities/.
/// A search that finds nothing gives an empty reference.
namespace trovelle::NActivityDatabase {

/// In the order of their ids, which run from 1 without a gap.
const std::vector<Ref<NSceneData>>& Scenes();
/// The same ids, found without loading anything.
std::vector<int> AuthoredSceneIds();
Ref<NSceneData> GetSceneById(int id);
Ref<NSceneData> GetSceneByName(std::string_view name);

/// In the order of their ids.
const Activities& GetAllActivities();
Ref<NActivityData> GetActivityById(int id);
Ref<NActivityData> GetActivityByName(std::string_view name);

/// The name itself if it is free, and otherwise with the next free number: "Shelf (4)".
std::string ValidateName(const std::string& name, const std::vector<std::string>& names);

} // namespace trovelle::NActivityDatabase
