/*
 * Runs the root component of an activity in the world. On waking it sets the drawing order of its
 * sorting groups by depth and then initialises its interaction controller, if it has one.
 * GenerateInstance is called on the template, which makes the copy and then charges the player's
 * inventory for the activity's consumable items.
 */
#include "game/narrative/controllers/NActivityController.hpp"

#include "engine/Describe.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/narrative/catalogue/NSceneData.hpp"
#include "game/narrative/controllers/NInteractionControllerBase.hpp"

namespace trovelle {
namespace {

constexpr float ordersPerUnitOfDepth = 10;

} // namespace

DESCRIBE(NActivityController, Component) {
    type.Field("data", &NActivityController::data);
    type.Field("interactionController", &NActivityController::interactionController);
    type.Field("useAutoSorting", &NActivityController::useAutoSorting);
    type.Field("fakeOffset", &NActivityController::fakeOffset);
    type.Field("isTutorial", &NActivityController::isTutorial);
}

int NActivityController::Id() const {
    return data->Id();
}

void NActivityController::Awake() {
    if (useAutoSorting && !isTutorial) {
        SortByDepth();
    }
    if (interactionController) {
        interactionController->Init();
    }
}

void NActivityController::SortByDepth() {
    for (const auto& group : GetComponentsInChildren<engine::SortingGroup>()) {
        const float depth = GetNode().LocalToWorld(group->GetNode().LocalPosition()).z;
        // A greater z gives a lower order. With no offset, a depth of 1.5 gives -15 and a depth of
        // 0.5 gives -5. The cast drops the fraction, so groups less than 0.1 apart can share an
        // order.
        group->SetSortingOrder(static_cast<int>((fakeOffset - depth) * ordersPerUnitOfDepth));
    }
}

Ref<NActivityController> NActivityController::GenerateInstance(Ref<Node> parent) {
    const auto instance = engine::Instantiate(Ref(this), parent);
    // A template that was never given its activity can still be copied, but uses up nothing.
    if (data) {
        ConsumeItems();
    }
    return instance;
}

void NActivityController::ConsumeItems() const {
    for (const auto& consumable : data->ExclusionDependencies().consumableItems) {
        const NSceneRuntimeData scene = data->Scene()->RuntimeData();
        InventoryItemData& item = *consumable.itemData;
        // The scene records the items it has used, so an amount of 5 drops to 4 the first time and
        // stays there when the activity is generated again. The record is per scene, so two
        // activities of one scene that need the same item use it up once between them.
        if (std::ranges::count(scene.Data().usedItems, item.ID()) == 0) {
            item.SetAmount(item.GetAmount() - 1);
            scene.AddUsedItem(item.ID());
        }
    }
}

} // namespace trovelle
