/*
 * Counts a number up on a label, either as a gain such as +50 or as progress such as 3/10. Both
 * public setters go through Begin, which stops a running count and dresses the label, before they
 * start a coroutine of their own. The coroutines wait briefly, rewrite the text every frame with
 * the value from CountAt, and end by writing the exact target.
 */
#include "game/economy/rewardscreens/GiveCurrencyBFD.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

constexpr float startDelaySeconds = 0.2f;
constexpr float soundGapSeconds = 0.2f;
constexpr float outlineShare = 0.12f;

} // namespace

DESCRIBE(GiveCurrencyBFD, Component) {
    type.Field("textCurrency", &GiveCurrencyBFD::textCurrency).Required();
    type.Field("IconCurrency", &GiveCurrencyBFD::IconCurrency).Required();
    type.Field("canvas", &GiveCurrencyBFD::canvas).Required();
    type.Field("LoveSpr", &GiveCurrencyBFD::LoveSpr).Required();
    type.Field("loveColor", &GiveCurrencyBFD::loveColor);
    type.Field("duration", &GiveCurrencyBFD::duration);
    type.Field("SFX_count", &GiveCurrencyBFD::SFX_count).Names(engine::AssetKind::Sound);
}

void GiveCurrencyBFD::SetCurrencyReward(int reward, CurrencyType currencyType, bool frontUI, float speed) {
    const auto currency = MirelGameManager::CurrencyController()->GetCurrency(currencyType);
    canvas->SetSortingLayer(frontUI ? "OverUI" : "WorldUI");
    Begin(currency->Icon(), currency->Colors().at(1), speed);
    StartRoutine(Count(reward, speed));
}

void GiveCurrencyBFD::SetLoveReward(int reward, int required) {
    Begin(LoveSpr, loveColor, 1);
    // Cleared here because no coroutine follows to replace the old text when nothing is required.
    textCurrency->SetText("");
    if (required > 0) {
        StartRoutine(CountProgress(reward, required));
    }
}

void GiveCurrencyBFD::Begin(Ref<engine::Picture> picture, Color outline, float speed) {
    // Without this, a label that is used again would have two coroutines writing to the same text.
    StopAllRoutines();
    IconCurrency->SetPicture(picture);
    // The outline grows with the font: a size of 50 gives a width of 6.
    textCurrency->SetOutline(outline, textCurrency->FontSize() * outlineShare);
    if (const auto anim = GetComponent<engine::Animator>()) {
        anim->SetSpeed(speed);
    }
}

// Rounds down for positive targets: 10 over 0.6 seconds reads 4 at 0.25 seconds. The loops stop
// before the full duration, which is why their callers write the target themselves afterwards.
int GiveCurrencyBFD::CountAt(int target, float seconds) const {
    return static_cast<int>(static_cast<float>(target) * seconds / duration);
}

Task<> GiveCurrencyBFD::Count(int target, float speed) {
    textCurrency->SetText("+0");
    // Speed divides the wait here and multiplies the time below, so it must be above zero. At
    // speed 2 the wait is 0.1 seconds and the count takes half its duration.
    co_await engine::Seconds(startDelaySeconds / speed);
    for (float time = 0; time < duration; time += engine::Time::Delta() * speed) {
        textCurrency->SetText(fmt::format("+{}", CountAt(target, time)));
        co_await engine::NextFrame();
    }
    textCurrency->SetText(fmt::format("+{}", target));
}

Task<> GiveCurrencyBFD::CountProgress(int target, int required) {
    co_await engine::Seconds(startDelaySeconds);
    int sounded = 0;
    float nextSound = 0;
    for (float time = 0; time < duration; time += engine::Time::Delta()) {
        const int value = CountAt(target, time);
        textCurrency->SetText(fmt::format("{}/{}", value, required));
        // Sounds only when the number has grown and the gap has passed. With a duration of 0.6
        // seconds that makes three sounds at most, however large the target.
        if (value > sounded && time >= nextSound) {
            PlaySound(SFX_count);
            sounded = value;
            nextSound = time + soundGapSeconds;
        }
        co_await engine::NextFrame();
    }
    textCurrency->SetText(fmt::format("{}/{}", target, required));
}

} // namespace trovelle
