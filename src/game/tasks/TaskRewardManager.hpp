#pragma once

#include "game/Common.hpp"

namespace trovelle {

NAMED_ENUM(RewardTaskType, BuyFurnitures, CleanRoom, CleanTrash);

/// Pays for everyday actions, by the balance table.
namespace TaskRewardManager {

/// Pays `count` times. Icons fly from the point of the world, as for CurrencyController::AddTo.
void ComplateRewardTask(RewardTaskType type, Vec2 from, const std::string& layer, int count,
                        Ref<Node> target = {});

} // namespace TaskRewardManager
} // namespace trovelle
