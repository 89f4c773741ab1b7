#pragma once

#include "engine/base/Codec.hpp"

namespace trovelle {

/// The kinds of thing that quests count. A member's name is also the key of its title.
NAMED_ENUM(Quest, CleanRoom = 1, IdolsUnlocked, RoomsUnlocked, FameLevel, PerformAConcert, FullfillRequests,
           PurchaseFurniture, PurchaseFood, PurchaseGacha, PurchaseClothes, CleanTrash, IdolLevel,
           EvolvedIdols, ComplateQuest, PerformConcerts, PurchaseFurnitures, PurchaseLocation,
           FinishUpgradingConcert, PurchaseItems);

/// Daily quests are drawn from the repeatable ones.
NAMED_ENUM(QuestType, Repeatable, Milestone, Tutorial);

NAMED_ENUM(QuestReward, SoftCurrency, HardCurrency, Other);

} // namespace trovelle

namespace engine {
// The save holds a kind as {"id": 7}; content gives its name.
DECLARE_CODEC(trovelle::Quest);
} // namespace engine
