#include "game/pickups/litter/WorldCollectable.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Time.hpp"
#include "game/pickups/litter/RewardTapable.hpp"
#include "game/pickups/litter/TrashSpotsManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/Scenery.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

using engine::Ease;
using engine::Tween;
namespace Random = engine::Random;

constexpr float shrinkSeconds = 0.15f;
constexpr float swellSeconds = 0.16f;
constexpr float nearestCoin = 0.3f;
constexpr int orderOverFurniture = 700;
constexpr float pieceLift = 20;

Vec2 RandomDirection() {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

Vec2 Turned(Vec2 way, float radians) {
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {way.x * cos - way.y * sin, way.x * sin + way.y * cos};
}

/// How far and which way, in burst radii, a piece flies that was drawn to fly the way given: all the way, or,
/// where the player would not see it whole there, as behind a neighbour's legs or under her bubble, the least
/// turn of the way that lands it in sight, and failing any, the same at three quarters, at half and at a
/// quarter of the way. A piece that the player cannot see is one they cannot pick up before it vanishes.
/// Where none lands in sight, as from a bag by the back wall of a crowded room, the nearest that lands whole
/// on the screen and clear of the bubbles, though just behind someone; else the way drawn.
Vec2 Flight(Vec2 from, Vec2 way, float radius) {
    constexpr int mostTurns = 6;
    constexpr float turnRadians = std::numbers::pi_v<float> / 6;
    for (const bool wholly : {true, false}) {
        for (const float share : {1.0f, 0.75f, 0.5f, 0.25f}) {
            for (int turn = 0; turn <= mostTurns; ++turn) {
                for (const int side : {1, -1}) {
                    const Vec2 flight = Turned(way, static_cast<float>(side * turn) * turnRadians) * share;
                    const bool tried = turn == 0 && side < 0;
                    if (!tried && Litter::LandsInSight(from + flight * radius, wholly)) {
                        return flight;
                    }
                }
            }
        }
    }
    return way;
}

} // namespace

DESCRIBE(WorldCollectable, Litter) {
    type.Field("trashMask", &WorldCollectable::trashMask).Required();
    type.Field("BigTrashBag", &WorldCollectable::BigTrashBag);
    type.Field("VFX_Destroy", &WorldCollectable::VFX_Destroy);
    type.Field("extraDisable", &WorldCollectable::extraDisable);
    type.Field("minReward", &WorldCollectable::minReward);
    type.Field("maxReward", &WorldCollectable::maxReward);
    type.Field("spawnRadius", &WorldCollectable::spawnRadius);
    type.Field("ignoreSpawnAnim", &WorldCollectable::ignoreSpawnAnim);
    type.Field("smallPiecesOnBurst", &WorldCollectable::smallPiecesOnBurst);
    type.Field("burstRadius", &WorldCollectable::burstRadius);
    type.Field("burstDuration", &WorldCollectable::burstDuration);
    type.Field("smallPieceLifetime", &WorldCollectable::smallPieceLifetime);
}

void WorldCollectable::Awake() {
    if (!ignoreSpawnAnim) {
        const Vec3 originalScale = GetNode().LocalScale();
        GetNode().SetLocalScale(Vec3(0));
        Tween::Scale(GetNode(), originalScale, 1).Eased(Ease::OutQuad);
    }
}

void WorldCollectable::SpawnTrash(std::shared_ptr<TrashSpot> spot, Callback<> whenCleaned, bool big) {
    GetNode().SetPosition(spot->Postion);
    sorting->SetSortingOrder(spot->Sorting);
    currentSpot = std::move(spot);
    onClean = std::move(whenCleaned);
    ApplySpriteForMode(big);
}

void WorldCollectable::PlaceTrash(const CellBox& cell, EditableRoom& room, Callback<> whenCleaned, bool big) {
    StandIn(room, cell);
    // In a full room it shares its cell with furniture, which must not hide it.
    const bool isFree = room.CanTakeArea(cell, PlaceableType::Floor);
    sorting->SetSortingOrder(isFree ? room.SortingOrderOf(cell.origin) : orderOverFurniture);
    onClean = std::move(whenCleaned);
    ApplySpriteForMode(big);
}

void WorldCollectable::ApplySpriteForMode(bool big) {
    isBigBag = big;
    if (big && BigTrashBag) {
        trashRenderer->SetPicture(BigTrashBag);
    } else if (!trashSprites.empty()) {
        indexVisual = Random::Index(trashSprites.size());
        trashRenderer->SetPicture(trashSprites[indexVisual]);
    }
    trashMask->SetPicture(trashRenderer->GetPicture());
}

void WorldCollectable::OnPointerClick(engine::PointerEvent& /*event*/) {
    if (isDestroying) {
        return;
    }
    PlaySound("SFX_Pop1");
    ResetPunch();
    if (++tapCount < tapsRequired) {
        Tween::PunchScale(visualsContainer, Vec3(0.5f), 0.4f);
        return;
    }
    if (isBigBag) {
        BurstSmallPieces();
    }
    Spawn(DestroyObjectAsync());
    onClean();
}

void WorldCollectable::BurstSmallPieces() {
    if (trashSprites.empty()) {
        return;
    }
    const Vec3 origin = visualsContainer->Position();
    // The pieces are copies, and grow in their own way.
    ignoreSpawnAnim = true;
    for (int i = 0; i < smallPiecesOnBurst; ++i) {
        const auto piece = engine::Instantiate(Ref(this), GetNode().Parent(), origin);
        piece->ApplySpriteForMode(false);
        if (smallPieceLifetime > 0) {
            piece->Spawn(piece->AutoDespawnAfterDelayAsync(smallPieceLifetime));
        }
        const Vec2 flight = Flight(Vec2(origin), RandomDirection(), burstRadius);
        const Vec3 end = origin + Vec3(flight, -pieceLift) * burstRadius;
        const float seconds = burstDuration * Random::Range(0.8f, 1.2f);
        piece->Spawn(piece->MoveInCurve(origin, end, seconds, Random::Range(0.3f, 0.7f)));
    }
}

Task<> WorldCollectable::MoveInCurve(Vec3 start, Vec3 end, float duration, float height) {
    const Ref<Node> node = GetNode();
    node->SetLocalScale(Vec3(0));
    Tween::Scale(node, Vec3(1), duration * 0.3f).Eased(Ease::OutBack);
    co_await Tween::Value(this, 0, 1, duration, [=](float share) {
        const float lift = std::sin(share * std::numbers::pi_v<float>) * height;
        node->SetPosition(glm::mix(start, end, share) + Vec3(0, lift, 0));
    });
    sorting->SetSortingOrder(Scenery::SortingOrderAt(end.y));
    co_await Tween::Scale(node, Vec3(1.1f), shrinkSeconds).Eased(Ease::OutBack);
    Tween::Scale(node, Vec3(1), shrinkSeconds).Eased(Ease::InQuad);
}

Task<> WorldCollectable::AutoDespawnAfterDelayAsync(float delay) {
    co_await engine::Seconds(delay);
    if (!std::exchange(isDestroying, true)) {
        Disappear(visualsContainer);
        GetNode().DestroyAfter(0.2f);
    }
}

Task<> WorldCollectable::DestroyObjectAsync() {
    isDestroying = true;
    ToggleInteraction(false);
    if (currentSpot) {
        currentSpot->isUsed = false;
    }
    if (!VFX_Destroy.empty()) {
        VFX_Destroy[std::min(indexVisual, VFX_Destroy.size() - 1)]->SetActive(true);
    }
    TrashSpotsManager::SpawnCleanParticle(visualsContainer->Position());
    AppearRewards();
    co_await Tween::Scale(visualsContainer, Vec3(2), swellSeconds);

    Tween::Scale(visualsContainer, Vec3(0), shrinkSeconds).Eased(Ease::InBack);
    for (const auto part : extraDisable) {
        Disappear(part);
    }
    GetNode().DestroyAfter(1.5f);
}

void WorldCollectable::Disappear(Ref<Node> part) {
    Tween::CancelAll(part);
    Tween::Scale(part, Vec3(0), shrinkSeconds).Eased(Ease::InBack);
    TrashSpotsManager::SpawnCleanParticle(part->Position());
}

void WorldCollectable::AppearRewards() const {
    if (isBigBag || !MirelTutorialController::AllBlocksFinished()) {
        return;
    }
    for (int left = Random::Range(minReward, maxReward); left > 0; --left) {
        const auto coin =
            MirelGameManager::ParticlesManager()->PlaceBDF("CoinsRewards", visualsContainer->Position());
        const Vec2 away = RandomDirection() * Random::Range(nearestCoin, spawnRadius);
        coin->GetComponent<RewardTapable>()->JumpToPosition(Vec2(GetNode().Position()) + away);
    }
}

} // namespace trovelle
