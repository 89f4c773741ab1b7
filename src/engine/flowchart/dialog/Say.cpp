/*
 * Holds what the commands that say a line have in common. A derived command asks TakeTurn whether
 * the line is still due, and hands its prepared text to LineOf, which adds the authored settings.
 */
#include "engine/flowchart/dialog/Say.hpp"

#include "engine/Describe.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/flowchart/dialog/Character.hpp"
#include "engine/render/Picture.hpp"

namespace engine {

DESCRIBE(Say, Command) {
    type.Field("text", &Say::text).Required();
    type.Field("character", &Say::character);
    type.Field("portrait", &Say::portrait);
    type.Field("voiceOverClip", &Say::voiceOverClip);
    type.Field("showAlways", &Say::showAlways);
    type.Field("showCount", &Say::showCount);
    type.Field("extendPrevious", &Say::extendPrevious);
    type.Field("fadeWhenDone", &Say::fadeWhenDone);
    type.Field("waitForClick", &Say::waitForClick);
    type.Field("stopVoiceover", &Say::stopVoiceover);
    type.Field("waitForVO", &Say::waitForVO);
}

bool Say::TakeTurn() {
    // With showAlways off and showCount 2, the calls find counts of 0 and 1 and pass, and the
    // third finds 2 and is refused. Refused calls are not counted.
    if (!showAlways && executionCount >= showCount) {
        return false;
    }
    ++executionCount;
    return true;
}

SpokenLine Say::LineOf(std::string preparedText) {
    // The field says whether to extend, the line whether to clear, hence the negation. Continue is
    // handed over as the completion callback, so the writer of the line decides when the block
    // moves on.
    return {.text = std::move(preparedText),
            .clearPrevious = !extendPrevious,
            .waitForInput = waitForClick,
            .fadeWhenDone = fadeWhenDone,
            .stopVoiceover = stopVoiceover,
            .waitForVO = waitForVO,
            .voiceOverClip = voiceOverClip,
            .onComplete = {this, &Command::Continue}};
}

} // namespace engine
