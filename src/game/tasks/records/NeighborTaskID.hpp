#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// The kinds of task that a neighbour can give. Saves hold these names.
NAMED_ENUM(NeighborTaskID, BuyFurniture, BuyCloth, CleanSpot, Survey, ChooseHobby, WanderingPet,
           MissingObject, StyleMe, PlayerChangeOutfit, DeliverItem, MissingPet, FurnitureTrade, VisitPlaces,
           TalkWithNeighbors, DecorateHome, BuyMultipleClothes, BuyMultipleFurnitures, FindPetCollar,
           MissingMultyPets, dummy, ChooseFurniture, WeedsOut, CollectApples, TalkFirst, MultyMissingObjects,
           MultyDialogue, PlacingFlowers, ScavengerHunt, RecoverSpot, DecoRestore);

} // namespace trovelle
