/*
 * Checks that an effect counts as playing for as long as it or a particle system among its
 * children has live particles.
 */
#include "engine/render/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include "support/Frames.hpp"

namespace engine {
namespace {

TEST(ParticleSystem, PlaysUntilTheLastParticleBelowItHasDied) {
    const auto effect = support::Build(R"({"ParticleSystem": {"burst": 5, "lifetime": 0.5}, "children": [
        {"name": "Trail", "ParticleSystem": {"rate": 10, "duration": 1, "lifetime": [0.5, 1]}}]})")
                            ->GetComponent<ParticleSystem>();
    const auto playsAfter = [&](double seconds) {
        support::RunSeconds(seconds);
        return effect->IsPlaying();
    };
    // The trail emits for 1 second and its particles live for up to 1 more, so the effect ends by
    // 2.
    EXPECT_TRUE(playsAfter(1.9));
    EXPECT_FALSE(playsAfter(0.2));

    effect->Play();
    EXPECT_TRUE(playsAfter(0.2));
    effect->Stop();
    // Stopped at 0.2, the trail emits no more, but its last particles may live until 1.2.
    EXPECT_TRUE(playsAfter(0.9));
    EXPECT_FALSE(playsAfter(0.2));

    effect->Play();
    EXPECT_TRUE(playsAfter(0.2));
    effect->Clear();
    // With no particle left, stopping ends the effect at once, without another frame.
    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
}

} // namespace
} // namespace engine
