#pragma once

#include "game/tutorials/opening/MirelTutorialBlock.hpp"

namespace trovelle {

class DecorationItem;
class EditableWallFloor;
class InventoryItemData;
class ProductObject;

/// The fourth step. The player buys a piece of furniture for nothing, is given two materials, puts all three
/// into the first room, and reaches level 1. The room is saved only when all that is done.
class BuyTutorialBlock : public MirelTutorialBlock {
    Task<> Play() override;
    void SetStartingAmounts() const;
    static void TidyRooms();
    Task<> Buy();
    void RestorePrice();
    void OnDestroy() override;
    Task<> GiveMaterials();
    Task<> Decorate();
    Task<> AskToCover(Ref<InventoryItemData> material, Ref<EditableWallFloor> surface, Ref<Node> target);
    Task<> AskToFurnish(Ref<Node> target);
    Task<> AskToDrag(Ref<DecorationItem> card, Ref<Node> target, std::function<bool()> isDone);
    Task<> ShowingHandAnimation(Ref<Node> card, Ref<Node> target);
    Task<> LevelUp();
    void EndTutorial();

    Ref<InventoryItemData> tutorialBuyItems;
    Ref<InventoryItemData> FloorID;
    Ref<InventoryItemData> ShelveID;
    /// Where the camera looks while the player decorates.
    Ref<Node> tutorialCenterDeco;
    /// Where the avatar's feet go, and stay, once the furniture is placed.
    Ref<Node> playerPositionKeepsake;
    /// Where the hand takes the floor material, the shelf material and the furniture. Each is active
    /// meanwhile, and holds the words and the light that explain the move.
    std::vector<Ref<Node>> decosPosition;
    int initialCoins = 0;
    int initialXP = 0;
    int initialShards = 0;

    /// The purchase's own price, which the step sets to nothing from the store's opening to the gift's
    /// acceptance.
    Ref<ProductObject> product;
    int previousCost = 0;

    DESCRIBED(BuyTutorialBlock);
};

} // namespace trovelle
