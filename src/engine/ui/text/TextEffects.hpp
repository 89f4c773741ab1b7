#pragma once

#include <string_view>

#include "engine/base/Math.hpp"

namespace engine {

/// What effects do to one character at one moment.
struct GlyphPose {
    /// In ems.
    Vec2 offset{0};
    float radians = 0;
    /// How far the top leans against the bottom, as a share of the height.
    float shear = 0;
    float scale = 1;
    Color color;
};

/// The tags that move text: pend, dangle, fade, rainb, rot, bounce, slide, swing, wave, incr, shake and
/// wiggle.
namespace TextEffects {

/// Zero for a name that is no effect.
unsigned BitOf(std::string_view tag);
/// Changes the pose of the character with this index at this time.
void Apply(unsigned effects, int index, float seconds, GlyphPose& pose);

} // namespace TextEffects
} // namespace engine
