/*
 * Pays out promotional rewards and carries out the game's local cheats for the code field.
 * PasswordController sorts what was typed: a code from the cheats map comes in through
 * CheckLocalCheats, while a reward that the server granted comes in through GiveGems and
 * GiveCoins. Currency from either path goes through Give, which adds it at the field's place in
 * the world. Cheats without a case here go back to the base class.
 */
#include "engine/Describe.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/devtools/cheats/RaveruvuvurazCheats.hpp"
#include "game/devtools/codes/PasswordController.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/economy/currency/CurrencyClass.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"

namespace trovelle {
namespace {

constexpr int cheatCurrency = 1000;
constexpr int cheatExperience = 500;

// Adds to what is already owned, so typing the code again gives one more of each.
void GiveOneOfEach(const std::vector<Ref<ProductObject>>& products) {
    for (const auto& product : products) {
        product->GetInventoryItem()->AddAmount(1);
    }
}

} // namespace

/// The game's code field: it pays in the game's currencies, and knows the game's own cheats.
class QoPasswordController : public PasswordController {
    // The bundle is the total that CheckExistingRewardBundlesAndDo made, so its quantity is above
    // zero and fits an int. Lines of 5 and 7 gems arrive as one call with 12.
    void GiveGems(const RewardResponseData& bundle) override {
        Give(CurrencyType::HardCurrency01, bundle.quantity);
    }
    void GiveCoins(const RewardResponseData& bundle) override {
        Give(CurrencyType::SoftCurrency01, bundle.quantity);
    }
    void CheckLocalCheats(LocalCheat cheat) override;
    void Give(CurrencyType currency, int amount);

    DESCRIBED(QoPasswordController);
};

DESCRIBE(QoPasswordController, PasswordController) {}

// The input field's node supplies the starting point, so the field must be set before anything is
// paid.
void QoPasswordController::Give(CurrencyType currency, int amount) {
    MirelGameManager::CurrencyController()->AddTo(currency, amount, WorldPointOf(inputField->GetNode()),
                                                  "WorldUI");
}

// SendReward comes here only for a code in the map, and not for a child. A case that breaks ends
// with the sound at the bottom; a case that returns skips it.
void QoPasswordController::CheckLocalCheats(LocalCheat cheat) {
    const auto currencies = MirelGameManager::CurrencyController();
    switch (cheat) {
        case LocalCheat::Coins:
            Give(CurrencyType::SoftCurrency01, cheatCurrency);
            break;
        case LocalCheat::Shards:
            Give(CurrencyType::HardCurrency01, cheatCurrency);
            break;
        case LocalCheat::Experience:
            Give(CurrencyType::Exp, cheatExperience);
            break;
        case LocalCheat::FillLevel:
            // Sets the amount instead of adding to it, so repeating the cheat within a level does
            // not pile up experience.
            currencies->Experience()->SetAmount(currencies->CurrentExpPerLevel());
            break;
        case LocalCheat::ResetVisits:
            MirelGameManager::NeighborsManager()->ResetInteractionTime();
            break;
        case LocalCheat::ReloadNeighbours:
            MirelGameManager::NeighborsManager()->ReloadNeighborsBehaviours();
            break;
        case LocalCheat::ResetTask:
            MirelGameManager::NeighborTaskManager()->ResetTask();
            break;
        case LocalCheat::AvailableFurniture:
            GiveOneOfEach(MirelGameManager::FurnitureDatabaseManager()->GetAlAvaliableFurnitures());
            break;
        case LocalCheat::AllFurniture:
            GiveOneOfEach(MirelGameManager::FurnitureDatabaseManager()->FurnitureStore()->GetAllProducts());
            break;
        case LocalCheat::AllClothes:
            MirelGameManager::DressingDatabaseManager()->UnlockAllDressings();
            break;
        case LocalCheat::CCPA:
            return RaveruvuvurazCheats::OpenCCPAPopup();
        case LocalCheat::GDPR:
            return RaveruvuvurazCheats::OpenGDPRPopup();
        default:
            // Pointers, OnlyPointers and Video are done by the base class, and Nothing falls
            // through it without effect.
            return PasswordController::CheckLocalCheats(cheat);
    }
    PlaySound("SFX_FinishTimer");
}

} // namespace trovelle
