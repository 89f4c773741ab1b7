/*
 * Draws particles without storing them: each one is worked out afresh in every Draw from the seed,
 * its index and its time of birth. Begin sets the clock and the seed, Stop and Clear move time
 * limits on that clock, and Draw goes through the births that may still be alive. DrawParticle
 * then replays that particle's random numbers to find its look and place.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Painter.hpp"
#include "engine/scene/Time.hpp"

namespace engine {
namespace {

constexpr double forever = std::numeric_limits<double>::infinity();

// Reads evenly spaced values with linear steps between them: {0, 1, 0} at 0.25 gives place 0.5,
// halfway from 0 to 1, so 0.5. An empty list gives 1, which changes nothing when multiplied.
float Sample(const std::vector<float>& values, float t) {
    if (values.empty()) {
        return 1;
    }
    const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

DESCRIBE(ParticleSystem, Drawable) {
    type.Field("pictures", &ParticleSystem::pictures);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("color", &ParticleSystem::color);
    type.Field("additive", &ParticleSystem::additive);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("delay", &ParticleSystem::delay);
    type.Field("duration", &ParticleSystem::duration);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("area", &ParticleSystem::area);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("rotation", &ParticleSystem::rotation);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
    type.Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
        if (system->IsActiveAndEnabled() && !system->IsEmitting()) {
            system->Begin();
        }
    }
}

// Ends births but lets living particles finish. The minimum keeps an earlier end, so a second Stop
// does not prolong anything. Stopped during the delay, the age is negative, and IsAlive finds
// nothing left.
void ParticleSystem::Stop() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
        system->emitsUntil = std::min(system->emitsUntil, system->Age());
    }
}

// Hides what was born up to now, while emission goes on: DrawParticle skips births at or before
// clearedAt.
void ParticleSystem::Clear() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
        system->clearedAt = system->Age();
    }
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                               [](Ref<ParticleSystem> system) { return system->IsAlive(); });
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    playing = false;
}

void ParticleSystem::Begin() {
    playing = true;
    // With a delay the start lies in the future, and Age is negative until then.
    startTime = Time::Now() + delay;
    // A lone burst is over as soon as it has left.
    emitsUntil = loop ? forever : rate > 0 ? duration : 0;
    // Lower than any birth, so that even the burst at time 0 is drawn.
    clearedAt = -forever;
    // Its own sequence, so that an effect never shifts the game's chances.
    seed = RandomGenerator(Time::Frame() * 1000 + GetNode().SiblingIndex()).Next();
}

double ParticleSystem::Age() const {
    return Time::Now() - startTime;
}

bool ParticleSystem::IsAlive() const {
    // If the clearing came at or after the last birth, no particle can be left to wait for.
    const bool anyLeft = playing && emitsUntil >= 0 && emitsUntil > clearedAt;
    return IsEmitting() || (anyLeft && Age() < emitsUntil + std::max(lifetime.x, lifetime.y));
}

void ParticleSystem::Draw(Painter& painter) {
    if (pictures.empty() || !IsAlive()) {
        return;
    }
    painter.SetAdditive(additive);
    // Anything born earlier has outlived even the longest lifetime, so the loops skip it.
    const double firstBirth = std::max(Age() - std::max(lifetime.x, lifetime.y), 0.0);
    const double lastBirth = std::min(Age(), emitsUntil);
    // Without a loop the period is so long that just round 0 fits. It stays finite because 0 times
    // infinity is NaN, which would fail the loop's test and lose the burst.
    const double period = loop && duration > 0 ? duration : std::numeric_limits<float>::max();
    for (auto round = static_cast<int64_t>(std::ceil(firstBirth / period)); round * period <= lastBirth;
         ++round) {
        for (int index = 0; index < burst; ++index) {
            // Bursts count down from -1 and the steady stream counts up from 0, so their indices
            // never meet. With a burst of 10, round 0 takes -1 to -10 and round 1 takes -11 to
            // -20.
            DrawParticle(painter, -1 - (round * burst + index), round * period);
        }
    }
    // At rate 10, births from 1.25 up to 2 give indices 13 to 19. At rate 0 the loop does not run,
    // so nothing is divided by zero.
    for (auto index = static_cast<int64_t>(std::ceil(firstBirth * rate)); index < lastBirth * rate; ++index) {
        DrawParticle(painter, index, static_cast<double>(index) / rate);
    }
}

void ParticleSystem::DrawParticle(Painter& painter, int64_t index, double birth) const {
    // The same seed and index give the same numbers in every frame, which keeps a particle steady.
    // The order of the draws below matters: adding or moving one changes all that follow it.
    RandomGenerator chance((seed << 24) + index);
    const auto between = [&](Vec2 range) {
        return Lerp(range.x, range.y, static_cast<float>(chance.Value()));
    };
    const auto pick = [&](const auto& list) { return list[chance.Next(static_cast<int>(list.size()))]; };
    const auto age = static_cast<float>(Age() - birth);
    const float life = between(lifetime);
    const Ref<Picture> picture = pick(pictures);
    if (age >= life || birth <= clearedAt || !picture) {
        return;
    }
    // The root spreads starts evenly over the ellipse: half the radius encloses a quarter of the
    // surface, and a chance of 0.25 gives 0.5.
    const float fromCentre = std::sqrt(between({0, 1}));
    const Vec2 start = Heading(between({0, 360})) * fromCentre * area / 2.0f;
    const Vec2 heading = Heading(between(direction));
    // The distance covered per unit of starting speed as drag slows it, nearing 1 / drag: with
    // drag 2 at age 1 it is about 0.43. Gravity is added apart from this and is not slowed.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vec2 centre = start + heading * between(speed) * coasted + gravity * age * age / 2.0f;

    const float turned = between(spin) * age;
    const Vec2 right = Heading(between(rotation) + turned);
    // Dividing by the picture's width makes the size independent of how large the picture is.
    const float scale = between(size) * Sample(sizeOverLife, age / life) / picture->Size().x;
    Color tint = colors.empty() ? color : color * pick(colors);
    tint.a *= Sample(alphaOverLife, age / life);
    std::array corners = CornersOf(picture->LocalBounds(), tint);
    for (Corner& corner : corners) {
        // The second column is the first turned by 90 degrees, so corners rotate about the
        // picture's own origin before they move to the centre.
        corner.position = centre + glm::mat2(right, Vec2(-right.y, right.x)) * corner.position * scale;
    }
    painter.Polygon(*picture, corners);
}

} // namespace engine
