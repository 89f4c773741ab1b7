#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
} // namespace engine

namespace trovelle {

/// A bar that glides to each new value, and takes its colour from how full it is.
class FillMeter : public Component {
public:
    void SetProgress(float progress, bool extraFull);
    /// The bar keeps what it shows.
    void StopProgress() { filling.Stop(); }

private:
    Task<> Fill(float target);
    void Draw(float fill);

    Ref<engine::Image> progressFill;
    /// Evenly spaced, from empty to full.
    std::vector<Color> colorGradient{Color::White()};
    Color colorExtreFull;
    float durationFill = 0.5f;

    float currentfill = 0;
    bool overFull = false;
    engine::Routine filling;

    DESCRIBED(FillMeter);
};

} // namespace trovelle
