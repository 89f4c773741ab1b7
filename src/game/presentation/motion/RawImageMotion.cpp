/*
 * Two components move a picture by shifting the UV rectangle of a raw image. One adds its speed
 * each frame without end; the other runs a routine that rests, slides to a set corner and repeats
 * until it is disabled.
 */
#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/RawImage.hpp"
#include "game/Common.hpp"

namespace trovelle {

namespace {
// Keeps the size of the rectangle: one of 2 by 1 moved to (0.5, 0) then reaches to (2.5, 1).
void SetOffset(engine::RawImage& image, Vec2 offset) {
    image.SetUv({offset, offset + image.Uv().Size()});
}
} // namespace

/// Moves the picture steadily through a raw image.
class RawImageScroll : public Component {
private:
    void OnEnable() override {
        // Falls back on the image beside it when none was assigned.
        if (!rawImage) {
            rawImage = GetComponent<engine::RawImage>();
        }
        SetOffset(*rawImage, Vec2(0));
    }

    void Update() override {
        SetOffset(*rawImage, rawImage->Uv().min + Vec2(xSpeed, ySpeed) * engine::Time::Delta());
    }

    // In pictures a second.
    float xSpeed = 0;
    float ySpeed = 0;
    Ref<engine::RawImage> rawImage;

    DESCRIBED(RawImageScroll);
};

DESCRIBE(RawImageScroll, Component) {
    type.Field("xSpeed", &RawImageScroll::xSpeed);
    type.Field("ySpeed", &RawImageScroll::ySpeed);
    type.Field("rawImage", &RawImageScroll::rawImage);
}

/// Slides the picture through a raw image again and again, with a rest before each slide.
class RawImageRepeat : public Component {
private:
    void OnEnable() override { StartRoutine(Sliding(raw->Uv().min)); }
    void OnDisable() override { StopAllRoutines(); }

    Task<> Sliding(Vec2 initial) {
        while (true) {
            co_await engine::Seconds(delay);
            // A duration of zero skips the loop, so nothing is divided by it.
            for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::Delta()) {
                SetOffset(*raw, engine::Lerp(initial, endValue, elapsed / duration));
                co_await engine::NextFrame();
            }
            // Frames seldom land on the duration exactly, so the end is set outright. It stays
            // through the next rest, and the slide then jumps back to the initial offset.
            SetOffset(*raw, endValue);
        }
    }

    Ref<engine::RawImage> raw;
    Vec2 endValue{0};
    float duration = 1;
    float delay = 0;

    DESCRIBED(RawImageRepeat);
};

DESCRIBE(RawImageRepeat, Component) {
    type.Field("raw", &RawImageRepeat::raw).Required();
    type.Field("endValue", &RawImageRepeat::endValue);
    type.Field("duration", &RawImageRepeat::duration);
    type.Field("delay", &RawImageRepeat::delay);
}

} // namespace trovelle
