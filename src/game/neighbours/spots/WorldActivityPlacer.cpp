/*
 * Spreads one prop's orientations, owner and mask over the activity spots among its children, and
 * lets the prop be hit only during a drag. Init gathers the spots, switches the collider off and
 * subscribes to the drag event, whose handler then switches the collider with each drag. The two
 * interaction overrides run the base behaviour first and then show or hide the feedback node.
 */
#include "game/neighbours/spots/WorldActivityPlacer.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SortingGroup.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/shell/town/Scenery.hpp"

namespace trovelle {

DESCRIBE(WorldActivityPlacer, ActivityBasePlacer) {
    type.Field("frontOrientation", &WorldActivityPlacer::frontOrientation);
    type.Field("backOrientation", &WorldActivityPlacer::backOrientation);
    type.Field("spriteFeedback", &WorldActivityPlacer::spriteFeedback);
    type.Field("blockInteraction", &WorldActivityPlacer::blockInteraction);
    type.Field("ownerID", &WorldActivityPlacer::ownerID);
}

void WorldActivityPlacer::Init() {
    GatherPivots();
    GetComponent<engine::Collider>()->SetEnabled(false);
    CharacterDragingController::onDragCharacter->Add(this, &WorldActivityPlacer::OnDragCharacter);
    ActivityBasePlacer::Init();
}

void WorldActivityPlacer::GatherPivots() {
    // Spots that are switched off are gathered too, so they already carry these values when they
    // come on. The values are assigned once here, so a later change to a field of the placer needs
    // another gathering to reach them.
    pivots = GetComponentsInChildren<ActivityItemPivot>(engine::Inactive::Include);
    for (const auto& spot : pivots) {
        spot->frontOrientation = frontOrientation;
        spot->backOrientation = backOrientation;
        spot->ownerID = ownerID;
        spot->aceptableMask = aceptableMask;
    }
    if (const auto group = GetComponent<engine::SortingGroup>()) {
        // Just in front of the prop that stands at the same point.
        group->SetSorting("Furniture", Scenery::SortingOrderAt(GetNode().Position().y) + 1);
    }
}

void WorldActivityPlacer::OnDragCharacter(bool dragging) {
    // With blockInteraction set, a drag leaves the collider off, as Init left it.
    if (!blockInteraction) {
        GetComponent<engine::Collider>()->SetEnabled(dragging);
    }
}

void WorldActivityPlacer::InteractWithCharacter() {
    Log::Info("Interact Character with {}", Name());
    ActivityBasePlacer::InteractWithCharacter();
    if (spriteFeedback) {
        spriteFeedback->SetActive(true);
    }
}

void WorldActivityPlacer::StopInteractionAnim() {
    Log::Info("Interact Cancel with {}", Name());
    ActivityBasePlacer::StopInteractionAnim();
    if (spriteFeedback) {
        spriteFeedback->SetActive(false);
    }
}

} // namespace trovelle
