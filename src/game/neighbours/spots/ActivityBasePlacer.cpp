/*
 * Keeps a group of spots for characters, registers them with the activities manager and picks the
 * nearest free one. Init hands over the list as it stands, so it must be filled by then, and
 * OnDestroy withdraws whatever it holds at the end. InteractWithCharacter starts an endless squash
 * loop, which StopInteractionAnim ends and undoes.
 */
#include "game/neighbours/spots/ActivityBasePlacer.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Physics.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(ActivityBasePlacer, Component) {
    type.Field("stationType", &ActivityBasePlacer::stationType);
    type.Field("aceptableMask", &ActivityBasePlacer::aceptableMask);
}

Ref<ActivityBasePlacer> ActivityBasePlacer::At(Vec2 point, float radius) {
    for (const auto& collider : engine::Physics::OverlapCircleAll(point, radius, {"Furniture"})) {
        const auto placer = collider->GetComponentInParent<ActivityBasePlacer>();
        // A placer without spots is passed over, so that another within reach can still be found.
        if (placer && !placer->pivots.empty()) {
            return placer;
        }
    }
    return nullptr;
}

void ActivityBasePlacer::Init() {
    if (const auto manager = MirelGameManager::NeighborActivitiesManager()) {
        manager->AddActivities(pivots);
    }
}

void ActivityBasePlacer::OnDestroy() {
    if (const auto manager = MirelGameManager::NeighborActivitiesManager()) {
        manager->RemoveActivities(pivots);
    }
}

bool ActivityBasePlacer::IsAvailable() const {
    return std::ranges::any_of(pivots, [](auto spot) { return spot->CanTakePivot(); });
}

Ref<ActivityItemPivot> ActivityBasePlacer::GetFreePivot(Vec2 position) const {
    Ref<ActivityItemPivot> nearest;
    float least = std::numeric_limits<float>::max();
    for (const auto& spot : pivots) {
        const float distance = glm::distance(position, Vec2(spot->Pivot()->Position()));
        // Of equally near free spots the later wins: with distances 3, 2 and 2, the third is
        // returned.
        if (spot->CanTakePivot() && distance <= least) {
            nearest = spot;
            least = distance;
        }
    }
    return nearest;
}

Ref<Node> ActivityBasePlacer::PlacePosition() const {
    return pivots.empty() ? nullptr : pivots.front()->Pivot();
}

std::vector<ActivityTag> ActivityBasePlacer::ActivityTags() const {
    const auto data = pivots.empty() ? nullptr : pivots.front()->pivotData;
    return data ? data->SpawnableTags() : std::vector<ActivityTag>();
}

void ActivityBasePlacer::InteractWithCharacter() {
    // Calls during a bob do nothing; reading the scale again then would store a squashed one as
    // the resting scale.
    if (!bobbing.IsRunning()) {
        originalScale = GetNode().LocalScale();
        bobbing = StartRoutine(Bobbing());
    }
}

Task<> ActivityBasePlacer::Bobbing() {
    constexpr float seconds = 0.2f;
    while (true) {
        // Offsets count from the resting scale, so rounds do not add up: 1 by 1 goes to 1.1 by
        // 0.9, then 0.9 by 1.05.
        squash = engine::Tween::Scale(GetNode(), originalScale + Vec3(0.1f, -0.1f, 0), seconds);
        co_await engine::Seconds(seconds);
        squash = engine::Tween::Scale(GetNode(), originalScale + Vec3(-0.1f, 0.05f, 0), seconds);
        co_await engine::Seconds(0.25);
    }
}

void ActivityBasePlacer::StopInteractionAnim() {
    if (bobbing.IsRunning()) {
        bobbing.Stop();
        // The tween is held apart from the routine, so it is cancelled too before the scale is put
        // back.
        squash.Cancel();
        GetNode().SetLocalScale(originalScale);
    }
}

} // namespace trovelle
