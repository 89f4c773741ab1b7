/*
 * Chooses the places of a hunt's spots and photographs them for the say dialogue. MakeSpot draws
 * from the places still available and may shift the new spot to where the player can see it;
 * CaptureCluePicture then aims the clue camera at a spot and starts a coroutine that takes the
 * picture. lastPosition links one draw to the next, and cluePicture holds the latest picture so
 * that it can be released.
 */
#include "game/tasks/hiding/ScavengerHuntSpotManager.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/RawImage.hpp"
#include "game/dialogue/NarrativeAssets.hpp"
#include "game/dialogue/say/ZeltSayDialog.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/tasks/hiding/HidingSpotsManager.hpp"
#include "game/tasks/hiding/ScavengerHuntSpot.hpp"

namespace trovelle {
namespace {

constexpr Vec2i picturePixels{490, 390};

} // namespace

DESCRIBE(ScavengerHuntSpotManager, Component) {
    type.Field("clueSpots", &ScavengerHuntSpotManager::clueSpots).Required();
    type.Field("trasureSpots", &ScavengerHuntSpotManager::trasureSpots).Required();
    type.Field("spot", &ScavengerHuntSpotManager::spot).Required();
    type.Field("cameraClue", &ScavengerHuntSpotManager::cameraClue).Required();
}

void ScavengerHuntSpotManager::Validate(engine::Problems& problems) const {
    // MakeSpot leaves out the last place when it refills a list, so a single place could leave it
    // nothing to draw from.
    if (clueSpots.size() < 2 || trasureSpots.size() < 2) {
        problems.Add("a hunt needs at least two places for clues and two for the treasure");
    }
}

Ref<ScavengerHuntSpotManager> ScavengerHuntSpotManager::Instance() {
    return OneInScene<ScavengerHuntSpotManager>();
}

// A clue stands before a landmark, so that its picture tells where it is. Where the HUD hides every such
// place at this size, it goes to the nearest open place in sight, which still has the landmark in its
// picture.
Vec3 ScavengerHuntSpotManager::InSightNear(Vec3 place) {
    constexpr float farthest = 4;
    const auto places = HidingSpotsManager::Instance();
    if (PlayerView::ShowsPickupAt(Vec2(place)) || !places) {
        return place;
    }
    return places->NearestPointInSight(place, farthest).value_or(place);
}

Ref<ScavengerHuntSpot> ScavengerHuntSpotManager::MakeSpot(const std::vector<Vec3>& all,
                                                          std::vector<Vec3>& available) {
    if (available.empty()) {
        available = all;
        // Keeps the same place from coming twice in a row across a refill: with places A and B and
        // B drawn last, only A is available.
        std::erase(available, lastPosition);
    }
    // Remembers the listed place and not the shifted one, since the erasing here and at the next
    // refill goes by exact value.
    lastPosition = engine::Random::Pick(PlayerView::InSightFirst(available));
    std::erase(available, lastPosition);
    return engine::Instantiate(spot, GetNode(), InSightNear(lastPosition));
}

void ScavengerHuntSpotManager::CaptureCluePicture(const ScavengerHuntSpot& subject) {
    // The spot lies low in the picture, to leave room for the landmark behind it.
    const Vec2 above(0, cameraClue->OrthographicSize() / 2);
    // With an orthographic size of 4, the camera stands 2 units above the spot.
    cameraClue->GetNode().SetPosition(Vec2(subject.GetNode().Position()) + above);
    // A capture still waiting for the end of its frame is dropped, so the newest subject wins.
    capturePictureCorutine.Stop();
    capturePictureCorutine = Spawn(CapturingPicture());
}

Task<> ScavengerHuntSpotManager::CapturingPicture() {
    co_await engine::EndOfFrame();
    // Must come before the new picture is assigned, which would overwrite the handle needed to
    // release the old one.
    ReleasePicture();
    cameraClue->SetBackground(engine::Camera::Main()->Background());
    cluePicture = engine::Picture::Create(cameraClue->Capture(picturePixels));
    const auto dialog = NarrativeAssets::GetSayDialogue("_DefaultSay_");
    // The dialogue may be hidden at this moment, so inactive children are searched too.
    dialog->GetComponentInChildren<engine::RawImage>(engine::Inactive::Include)->SetPicture(cluePicture);
}

void ScavengerHuntSpotManager::ReleasePicture() {
    if (cluePicture) {
        cluePicture->Release();
    }
}

} // namespace trovelle
