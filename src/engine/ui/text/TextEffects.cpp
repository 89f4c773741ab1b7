/*
 * Turns effect tags into bits of a mask, and the mask back into changes of a character's pose. A
 * tag's bit is its position in one table, which both public functions read, so a mask means
 * nothing without that order. The effects keep no state: a pose follows from the character's index
 * and the time alone, and chosen effects add to or multiply what earlier ones left.
 */
#include "engine/ui/text/TextEffects.hpp"

namespace engine {
namespace {

struct Moment {
    float index;
    float seconds;

    /// A ripple that runs along the text.
    float Wave(float speed, float spread = 0.5f) const { return std::sin(seconds * speed - index * spread); }

    /// From -1 to 1, and not drawn from the game's random numbers, which drawing must leave alone.
    float Noise(float salt) const {
        // The time plays no part, so a character gets the same value for the same salt until the
        // caller changes the salt.
        return glm::fract(std::sin(index * 12.99f + salt * 78.23f) * 43758.55f) * 2 - 1;
    }
};

Color Rainbow(float turn, float alpha) {
    // The channels lie a third of a turn apart and stay between 0.29 and 0.95. At turn 0 red is
    // 0.95 and the others are 0.455.
    const Vec3 channels = 0.62f + 0.33f * glm::cos(2 * pi * (turn + Vec3(0, 1, 2) / 3.0f));
    return {channels.x, channels.y, channels.z, alpha};
}

void Pendulum(Moment at, GlyphPose& pose) {
    // Moving sideways by 0.35 of the angle while turning about the middle makes the letter hang
    // from a point 0.35 em above its middle.
    const float angle = 0.25f * at.Wave(4, 0.2f);
    pose.radians += angle;
    pose.offset.x += 0.35f * angle;
}

void Shake(Moment at, GlyphPose& pose) {
    // Holds each position for 1/24 second and starts over after 64 steps, so the salt stays small
    // however long the game runs.
    const float step = std::fmod(std::floor(at.seconds * 24), 64.0f);
    pose.offset += 0.035f * Vec2(at.Noise(step), at.Noise(step + 0.5f));
}

void Wiggle(Moment at, GlyphPose& pose) {
    // The noise gives each character a fixed direction, and the wave moves it back and forth along
    // that.
    pose.offset += 0.06f * Vec2(at.Noise(1), at.Noise(2)) * at.Wave(8, 1.7f);
}

struct Effect {
    std::string_view tag;
    void (*apply)(Moment at, GlyphPose& pose);
};

// The order is also the order of application: fade multiplies the alpha before rainb passes it on.
constexpr Effect allEffects[] = {
    {"pend", Pendulum},
    {"dangle", [](Moment at, GlyphPose& pose) { pose.shear += 0.2f * at.Wave(4); }},
    {"fade", [](Moment at, GlyphPose& pose) { pose.color.a *= 0.65f + 0.35f * at.Wave(3, 0.25f); }},
    {"rainb",
     [](Moment at, GlyphPose& pose) {
         pose.color = Rainbow(at.seconds * 0.4f - at.index * 0.08f, pose.color.a);
     }},
    {"rot", [](Moment at, GlyphPose& pose) { pose.radians -= at.seconds * pi; }},
    {"bounce", [](Moment at, GlyphPose& pose) { pose.offset.y += 0.18f * std::max(at.Wave(6), 0.0f); }},
    {"slide", [](Moment at, GlyphPose& pose) { pose.offset.x += 0.08f * at.Wave(4, 0.2f); }},
    {"swing", [](Moment at, GlyphPose& pose) { pose.radians += 0.2f * at.Wave(5); }},
    {"wave", [](Moment at, GlyphPose& pose) { pose.offset.y += 0.09f * at.Wave(5); }},
    {"incr", [](Moment at, GlyphPose& pose) { pose.scale *= 1.08f + 0.12f * at.Wave(5); }},
    {"shake", Shake},
    {"wiggle", Wiggle},
};

} // namespace

unsigned TextEffects::BitOf(std::string_view tag) {
    const Effect* found = std::ranges::find(allEffects, tag, &Effect::tag);
    // The third entry, fade, gives 1 << 2, which is 4.
    return found == std::end(allEffects) ? 0 : 1u << (found - allEffects);
}

void TextEffects::Apply(unsigned effects, int index, float seconds, GlyphPose& pose) {
    // The mask may hold only bits from BitOf, since the walk through the table ends when no bits
    // are left. A mask of 12 skips two entries, then applies fade and rainb.
    for (const Effect* effect = allEffects; effects != 0; ++effect, effects >>= 1) {
        if (effects & 1) {
            effect->apply({static_cast<float>(index), seconds}, pose);
        }
    }
}

} // namespace engine
