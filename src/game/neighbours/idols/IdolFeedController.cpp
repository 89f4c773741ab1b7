/*
 * Feeds an idol over a set time, with a puff of particles at each mouthful, and bars interaction
 * with it meanwhile. FeedIdol starts the routine and keeps hold of it, so that feeding again
 * replaces the meal under way.
 */
#include "game/neighbours/idols/IdolFeedController.hpp"

#include "engine/Describe.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/neighbours/idols/IdolInteractionController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(IdolFeedController, Component) {
    type.Field("VFXFood", &IdolFeedController::VFXFood);
    type.Field("totalTime", &IdolFeedController::totalTime);
    type.Field("tickTime", &IdolFeedController::tickTime);
    type.Method("FeedIdol", &IdolFeedController::FeedIdol);
}

void IdolFeedController::FeedIdol() {
    Log::Info("Should show time and anime");
    QoAnalytics::Send("Idol_Fed");
    // Without this, the earlier meal would end first and allow interaction while the later one
    // still ran.
    meal.Stop();
    // It runs on while the idol is hidden, which would otherwise stay undraggable.
    meal = Spawn(Eating());
}

Task<> IdolFeedController::Eating() {
    const auto idol = GetComponent<IdolInteractionController>();
    idol->ChangeInteraction(false);
    for (int tick = 0; tick < tickTime; ++tick) {
        // Whole-number division: 10 / 10 waits 1 second, but 25 / 10 waits 2, a meal of 20
        // seconds. With tickTime at 0 the loop never gets here, so nothing is divided by zero.
        const int wholeSeconds = totalTime / tickTime;
        co_await engine::Seconds(wholeSeconds);
        MirelGameManager::ParticlesManager()->PlayParticleInPos(VFXFood, GetNode().Position());
    }
    idol->ChangeInteraction(true);
}

} // namespace trovelle
