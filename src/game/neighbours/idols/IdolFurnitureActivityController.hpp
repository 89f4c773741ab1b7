#pragma once

#include <memory>
#include "game/neighbours/characters/CharacterActivityController.hpp"

namespace trovelle {

class ActivityItemPivot;
struct IdolData;
class IdolInteractionController;
class InteractionFurniture;

/// An idol's pose at a station. It shares its node with the idol's controller.
class IdolFurnitureActivityController : public CharacterActivityController {
public:
    using CharacterActivityController::Init;
    /// Without furniture, it looks for some where the record says that the idol was.
    void Init(std::shared_ptr<trovelle::IdolData> record, const std::string& activity,
              Ref<InteractionFurniture> furniture, bool isTutorial, bool isRequest);

    trovelle::IdolData& IdolData() const;
    Ref<IdolInteractionController> IdolController() const;
    Ref<InteractionFurniture> CurrentFurniture() const { return currentFurniture; }
    Ref<ActivityItemPivot> CurrentPivot() const { return currentPivot; }

    /// Takes the spot, and hangs from its anchor in the view that is shown.
    void SetCurrentPivot(Ref<ActivityItemPivot> spot);
    /// Starts its station anew.
    void RestCurrentFurniture();
    void FinishStation(bool withMultiplier);
    /// Gives way to a new pose on the furniture under it, if that is available.
    void UpdatePosition();
    /// Frees its spot and leaves its furniture's list.
    void LeaveFurniture();

private:
    void OnDestroy() override { LeaveFurniture(); }
    void Settle(Ref<InteractionFurniture> furniture, bool initial, bool isTutorial, bool isRequest);
    Task<> SearchingFurniture();

    Ref<InteractionFurniture> currentFurniture;
    Ref<ActivityItemPivot> currentPivot;
    engine::Routine search;

    DESCRIBED(IdolFurnitureActivityController);
};

} // namespace trovelle
