#pragma once

#include <filesystem>

#include "game/marketing/crosspromo/CrossPromoData.hpp"

/// The downloaded pictures: a folder for each promoted game, in "crosspromo" of the data folder.
namespace trovelle::CrossPromoStorage {

/// None when either name, which the service chose, could lead anywhere else.
std::optional<std::filesystem::path> MediaPath(const std::string& appId, const std::string& filename);
/// Whether a picture of so many bytes may be written: the pictures keep to a bound of their own, and leave
/// the disk room enough that the save can always be written.
bool HasRoomFor(uintmax_t bytes);
/// Deletes whatever these games no longer list.
void CleanupCrossPromoStorage(const std::vector<CrossPromoPromotedApplication>& crossSale);

} // namespace trovelle::CrossPromoStorage
