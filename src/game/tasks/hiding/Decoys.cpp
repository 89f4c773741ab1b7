/*
 * Carries a decoy from its setup to its removal. A tap starts a coroutine that pops the visuals,
 * calls OnOpened, shrinks them and ends in Withdraw, which hands the held point back to the
 * HidingSpotsManager and destroys the node. The pet variant follows the same path: its OnOpened
 * shows the hidden pet, and the pet's onCollect leads to Withdraw as well.
 */
#include "game/tasks/hiding/Decoys.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/presentation/sprites/AutoSortingGrid.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/hiding/HidingSpotsManager.hpp"
#include "game/tasks/hiding/MissingObjectController.hpp"

namespace trovelle {
namespace {

constexpr float popSeconds = 0.16f;
constexpr float shrinkSeconds = 0.15f;

} // namespace

DESCRIBE(DecoyNormal, Component) {
    type.Field("clickParticle", &DecoyNormal::clickParticle);
    type.Field("visualsContainer", &DecoyNormal::visualsContainer).Required();
    type.Field("decoySprite", &DecoyNormal::decoySprite).Required();
    type.Field("anim", &DecoyNormal::anim).Required();
}

void DecoyNormal::InitSpriteDecoy(Ref<engine::Picture> picture) {
    decoySprite->SetPicture(picture);
    GetComponent<AutoSortingGrid>()->UpdateSorting();
}

void DecoyNormal::HoldPoint(const std::string& spot, Vec3 point) {
    spotId = spot;
    heldPoint = point;
}

void DecoyNormal::Withdraw() {
    const auto spots = HidingSpotsManager::Instance();
    if (spots && !spotId.empty()) {
        // Emptying spotId in the same step means that a second Withdraw frees nothing. Without
        // that it could free a point that something else has taken meanwhile.
        spots->FreePoint(std::exchange(spotId, {}), heldPoint);
    }
    GetNode().Destroy();
}

void DecoyNormal::OnPointerClick(engine::PointerEvent& /*event*/) {
    // The first tap reads false and goes on; later taps during the 0.16 + 0.15 = 0.31 seconds of
    // the two tweens read true and are ignored.
    if (!std::exchange(isDestroying, true)) {
        PlaySound("SFX_Pop1");
        Spawn(DestroyObjectAsync());
    }
}

Task<> DecoyNormal::DestroyObjectAsync() {
    anim->SetEnabled(false);
    if (!clickParticle.empty()) {
        MirelGameManager::ParticlesManager()->PlayParticleNotPlaying(clickParticle,
                                                                     decoySprite->WorldBounds().Center());
    }
    co_await engine::Tween::Scale(visualsContainer, Vec3(2), popSeconds);
    // Called at double size, before the shrinking, so a hidden pet is already there when the decoy
    // draws back.
    OnOpened();
    co_await engine::Tween::Scale(visualsContainer, Vec3(0), shrinkSeconds).Eased(engine::Ease::InBack);
    Withdraw();
}

DESCRIBE(DecoyWithHiddenPet, DecoyNormal) {
    type.Field("hostTimeAnim", &DecoyWithHiddenPet::hostTimeAnim);
}

void DecoyWithHiddenPet::ConfigureDecoy(Ref<MissingObjectController> pet, bool isHost) {
    // Host or not, the decoy listens to the pet, so finding the pet clears the other decoys
    // configured with it too.
    pet->onCollect.Add(this, [this] { Withdraw(); });
    if (isHost) {
        hiddenPet = pet;
        hiddenPet->GetNode().SetActive(false);
        Spawn(HosCycle());
    }
}

Task<> DecoyWithHiddenPet::HosCycle() {
    // The wait before the loop keeps the host from giving itself away at once: with the default of
    // 15, the hints start at about 15, 30 and 45 seconds.
    co_await engine::Seconds(hostTimeAnim);
    while (!isDestroying) {
        anim->PlayFrom("Host", 0);
        co_await engine::Seconds(hostTimeAnim);
    }
}

void DecoyWithHiddenPet::OnOpened() {
    if (hiddenPet) {
        hiddenPet->GetNode().SetActive(true);
    }
}

DESCRIBE(DecoySpriteLoader, DataAsset) {
    type.Field("pictures", &DecoySpriteLoader::pictures);
}

std::vector<Ref<engine::Picture>> DecoySpriteLoader::LoadFromResources(const std::string& path) {
    const auto set = engine::Assets::Load<DecoySpriteLoader>(path);
    return set ? set->pictures : std::vector<Ref<engine::Picture>>();
}

} // namespace trovelle
