/*
 * Turns a request for so many pickups into litter laid about the town or on the floor of the
 * player's room. When the manager wakes, it works out fixed spots around anchors of the scenery,
 * and outdoor spawning draws on these, so it lays nothing before then. A pickup outdoors holds its
 * spot until it is cleaned, which frees the spot for another. Indoor litter uses no spots: its
 * cells are chosen in the room at each call.
 */
#include "game/pickups/litter/TrashSpotsManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Search.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/pickups/litter/WorldCollectable.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/Scenery.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr Vec3 towardsCamera{0, 0, -15};

/// A zone that lacks the part's anchor, as a compact lacks the beach and the park, has the part's litter
/// about another anchor, each part on points of its own so that two never lay their litter on one point.
void LayOut(ZoneTrashSpots& spots, const Scenery& scenery) {
    const bool own = scenery.HasAnchor(spots.anchor);
    // With neither anchor the list stays empty, which the spawning methods must check before they
    // ask for a spot.
    if (!own && !scenery.HasAnchor(spots.near)) {
        return;
    }
    // The anchor and the offsets must come from the same pair. An anchor at (10, 2) with an offset
    // of (1.5, -0.5) gives a spot at (11.5, 1.5), sorted by its y of 1.5.
    const Vec2 anchor = scenery.Anchor(own ? spots.anchor : spots.near);
    for (const Vec2 offset : own ? spots.offsets : spots.nearOffsets) {
        const Vec2 point = anchor + offset;
        // Spots are shared because a pickup keeps its own and clears `isUsed` through it, even
        // after the list has grown.
        spots.trashSpots.push_back(std::make_shared<TrashSpot>(
            TrashSpot{.Postion = Vec3(point, 0), .Sorting = Scenery::SortingOrderAt(point.y)}));
    }
}

} // namespace

DESCRIBE(TrashSpotsManager, Component) {
    type.Field("trashSpots", &TrashSpotsManager::trashSpots);
    type.Field("treeSpot", &TrashSpotsManager::treeSpot);
    type.Field("trashTemplate", &TrashSpotsManager::trashTemplate).Required();
    type.Field("weedsTemplate", &TrashSpotsManager::weedsTemplate).Required();
    type.Field("appleTemplate", &TrashSpotsManager::appleTemplate).Required();
    type.Field("houseTemplate", &TrashSpotsManager::houseTemplate).Required();
    type.Field("countBigBagsTowardsTask", &TrashSpotsManager::countBigBagsTowardsTask);
    type.Field("countSmallPiecesTowardsTask", &TrashSpotsManager::countSmallPiecesTowardsTask);
}

Ref<TrashSpotsManager> TrashSpotsManager::Instance() {
    return engine::FindInScene<TrashSpotsManager>();
}

void TrashSpotsManager::Awake() {
    const auto scenery = GetComponentInParent<Scenery>();
    for (ZoneTrashSpots& spots : trashSpots) {
        LayOut(spots, *scenery);
    }
    LayOut(treeSpot, *scenery);
}

void TrashSpotsManager::SpawnTrash(int count, ActivityZoneType zone, const Callback<>& onClean,
                                   SpotType type) {
    auto* spots = engine::FirstOrNull(trashSpots, [zone](const auto& each) { return each.Zone == zone; });
    // GetTrashSpot falls back on the first spot when all are taken, and would throw on an empty
    // list.
    if (!spots || spots->trashSpots.empty()) {
        Log::Warning("[TrashSpotsManager] No ZoneTrashSpots found for zone {}", engine::EnumName(zone));
        return;
    }
    if (type == SpotType::Apples || count <= 0) {
        return;
    }
    // The upper bound is excluded, so at least one pickup is a small single: a count of 5 gives 0
    // to 4 big bags, and a count of 1 never gives a bag.
    const int bigBags = type == SpotType::Trash ? engine::Random::Range(0, count) : 0;
    if (type == SpotType::Trash) {
        Log::Info("[TrashSpotsManager] big bags: {}, small singles: {}", bigBags, count - bigBags);
    }
    for (int i = 0; i < count; ++i) {
        // The bags come first: with 5 pickups and 2 bags, those at 0 and 1 are big. Each pickup
        // carries the callback, whichever kind it is.
        SpawnSingleAtRandomSpot(*spots, type == SpotType::Trash ? trashTemplate : weedsTemplate, onClean,
                                i < bigBags);
    }
}

void TrashSpotsManager::SpawnApple(int count, const Callback<>& onClean) {
    if (treeSpot.trashSpots.empty()) {
        Log::Warning("[TrashSpotsManager] No spots for apples in this zone");
        return;
    }
    // With more apples than spots, the surplus ones share the first spot.
    for (int i = 0; i < count; ++i) {
        SpawnSingleAtRandomSpot(treeSpot, appleTemplate, onClean);
    }
}

void TrashSpotsManager::SpawnSingleAtRandomSpot(ZoneTrashSpots& spots, Ref<WorldCollectable> original,
                                                const Callback<>& onClean, bool isBigBag) {
    const auto pickup = engine::Instantiate(original, GetNode());
    pickup->SpawnTrash(spots.GetTrashSpot(), onClean, isBigBag);
    // This must follow SpawnTrash, which sets the position to that of the spot. Spots lie at z 0,
    // so the pickup ends at z -15.
    pickup->GetNode().SetPosition(pickup->GetNode().Position() + towardsCamera);
}

void TrashSpotsManager::SpawnTrashHouse(int count, ActivityZoneType zone, const Callback<>& onClean,
                                        SpotType type) {
    const auto room = MirelGameManager::DecorationManager()->PlayerRoom();
    if (!room || count < 1 || type == SpotType::Apples) {
        return;
    }
    const auto weeds = zone == ActivityZoneType::House ? houseTemplate : weedsTemplate;
    for (const CellBox& cell : Litter::ScatterCells(*room, count, false, type == SpotType::Trash)) {
        // Each piece draws for itself, so unlike outdoors all of them may turn out to be bags.
        const bool isBigBag = type == SpotType::Trash && engine::Random::Value() > 0.5f;
        // A kind that does not count is still laid, but without the callback. If bags do not
        // count, 6 pieces with 2 bags among them report 4 times.
        const bool counts = isBigBag ? countBigBagsTowardsTask : countSmallPiecesTowardsTask;
        const auto pickup = engine::Instantiate(type == SpotType::Trash ? trashTemplate : weeds);
        pickup->PlaceTrash(cell, *room, counts ? onClean : nullptr, isBigBag);
    }
}

void TrashSpotsManager::SpawnCleanParticle(Vec2 position) {
    const char* tag = MirelTutorialController::AllBlocksFinished() ? "VFX_Poof" : "VFX_MagicPoof";
    MirelGameManager::ParticlesManager()->PlayParticleNotPlaying(tag, position);
}

} // namespace trovelle
