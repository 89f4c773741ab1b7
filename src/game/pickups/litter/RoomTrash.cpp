/*
 * Counts the taps on a piece of dust and, at tapsRequired, reports it to the controller and
 * destroys it. Place has to come before the first tap, because particles and cleaning go through
 * the controller it stores. Taps also drive a progress ring, which Awake hides and ShowProgress
 * brings back for a while.
 */
#include "game/pickups/litter/RoomTrash.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/pickups/litter/RoomTrashController.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {
namespace {

using engine::Tween;

constexpr float punchSeconds = 0.25f;
constexpr float progressShownSeconds = 2;

} // namespace

DESCRIBE(RoomTrash, Litter) {
    type.Field("spriteFill", &RoomTrash::spriteFill).Required();
    type.Field("fillDuration", &RoomTrash::fillDuration);
}

void RoomTrash::Awake() {
    spriteFill->SetFillAmount(0);
    spriteFill->GetNode().Parent()->SetActive(false);
    trashRenderer->SetPicture(engine::Random::Pick(trashSprites));
}

void RoomTrash::Place(const CellBox& cell, Ref<RoomTrashController> spawner) {
    controller = spawner;
    StandIn(*controller->Room(), cell);
    sorting->SetSorting("Furniture", controller->Room()->SortingOrderOf(cell.origin));
}

void RoomTrash::OnPointerClick(engine::PointerEvent& /*event*/) {
    ++tapCount;
    ShowProgress();
    ResetPunch();
    // Equality makes the cleaning count once: with three taps required, a fourth in the 0.25
    // seconds before the node is destroyed takes this branch and earns nothing.
    if (tapCount != tapsRequired) {
        Tween::PunchScale(visualsContainer, Vec3(0, 0.5f, 0), punchSeconds);
        controller->SpawnTapParticles(GetNode().Position());
        PlaySound("SFX_Tap");
        return;
    }
    controller->OnTrashCleaned(GetNode().Position());
    Tween::PunchScale(GetNode(), Vec3(0.5f), punchSeconds);
    GetNode().DestroyAfter(punchSeconds);
}

void RoomTrash::ShowProgress() {
    const auto ring = spriteFill->GetNode().Parent();
    ring->SetActive(true);
    // Without this, the hide planned by an earlier tap would cut short the two seconds of the
    // latest one.
    waitingDisable.Cancel();
    waitingDisable = Tween::After(ring, progressShownSeconds, [ring] { ring->SetActive(false); });
    fillingAnim.Cancel();
    const float target = static_cast<float>(tapCount) / static_cast<float>(tapsRequired);
    // Starting from the fill shown now avoids a jump when taps come quickly: a second tap of three
    // heads for 2/3 from wherever the first had got.
    fillingAnim = Tween::Value(this, spriteFill->FillAmount(), target, fillDuration,
                               [this](float share) { spriteFill->SetFillAmount(share); });
}

} // namespace trovelle
