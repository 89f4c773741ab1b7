/*
 * Glides a bar from what it shows to a new value and colours it by its fill. SetProgress replaces
 * the running Fill, and Draw records each step in currentfill, so an interrupted glide goes on
 * from where it stopped.
 */
#include "game/presentation/widgets/controls/FillMeter.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Image.hpp"

namespace trovelle {

DESCRIBE(FillMeter, Component) {
    type.Field("progressFill", &FillMeter::progressFill).Required();
    type.Field("colorGradient", &FillMeter::colorGradient);
    type.Field("colorExtreFull", &FillMeter::colorExtreFull);
    type.Field("durationFill", &FillMeter::durationFill);
    type.Method("SetProgress", &FillMeter::SetProgress);
    type.Method("StopProgress", &FillMeter::StopProgress);
}

void FillMeter::SetProgress(float progress, bool extraFull) {
    filling.Stop();
    overFull = extraFull;
    filling = StartRoutine(Fill(engine::Clamp01(progress)));
}

Task<> FillMeter::Fill(float target) {
    co_await engine::EndOfFrame();
    const float start = currentfill;
    for (float elapsed = 0; elapsed < durationFill; elapsed += engine::Time::Delta()) {
        Draw(engine::Lerp(start, target, elapsed / durationFill));
        co_await engine::NextFrame();
    }
    Draw(target);
}

void FillMeter::Draw(float fill) {
    currentfill = fill;
    // The list needs at least one colour. With three, last is 2, and a fill of 0.75 gives place
    // 1.5, halfway between the second and the third. At a full bar, below equals last and std::min
    // keeps the index in range.
    const size_t last = colorGradient.size() - 1;
    const float place = fill * static_cast<float>(last);
    const auto below = static_cast<size_t>(place);
    const Color color = engine::Lerp(colorGradient.at(below), colorGradient.at(std::min(below + 1, last)),
                                     place - static_cast<float>(below));
    progressFill->SetFillAmount(fill);
    progressFill->SetColor(overFull ? colorExtreFull : color);
}

} // namespace trovelle
