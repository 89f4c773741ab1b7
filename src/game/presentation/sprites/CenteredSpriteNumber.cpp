/*
 * Spreads a number's decimal digits over a fixed row of renderers, switching off those it has no
 * digit for.
 */
#include "game/presentation/sprites/CenteredSpriteNumber.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace trovelle {

namespace {
constexpr float baseline = -0.125f;
} // namespace

DESCRIBE(CenteredSpriteNumber, Component) {
    type.Field("numberSprites", &CenteredSpriteNumber::numberSprites);
    type.Field("digitRenderers", &CenteredSpriteNumber::digitRenderers).Required();
    type.Field("digitSpacing", &CenteredSpriteNumber::digitSpacing);
}

void CenteredSpriteNumber::SetNumber(int value) {
    // Widened before abs, because the lowest int has no positive counterpart in 32 bits.
    const std::string digits = std::to_string(std::abs(static_cast<int64_t>(value)));
    // Three digits at spacing 0.5 start at -0.5 * 2 / 2 = -0.5 and so stand at -0.5, 0 and 0.5.
    const float left = -digitSpacing * static_cast<float>(digits.size() - 1) / 2;
    for (size_t place = 0; place < digitRenderers.size(); ++place) {
        engine::SpriteRenderer& renderer = *digitRenderers[place];
        renderer.SetEnabled(place < digits.size());
        if (renderer.Enabled()) {
            // The digit is the index, so the pictures must be in order from 0; at() throws if one
            // is lacking.
            renderer.SetPicture(numberSprites.at(digits[place] - '0'));
            renderer.GetNode().SetLocalPosition(Vec3(left + digitSpacing * place, baseline, 0));
        }
    }
}

void CenteredSpriteNumber::Validate(engine::Problems& problems) const {
    if (numberSprites.size() != 10) {
        problems.Add("numberSprites needs a picture for each of the ten digits");
    }
}

} // namespace trovelle
