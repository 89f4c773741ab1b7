#pragma once

#include "engine/flowchart/Command.hpp"
#include "engine/flowchart/dialog/SpokenText.hpp"
#include "engine/flowchart/dialog/Writer.hpp"

namespace engine {

class Character;
class Picture;

/// What every command that says a line has: the line, its speaker, and how often it is said.
class Say : public Command {
public:
    void Validate(Problems& problems) const override { text.Validate(problems); }

protected:
    /// Counts this execution. False when the line has been said as often as it should be.
    bool TakeTurn();
    /// The block goes on when that line is complete.
    SpokenLine LineOf(std::string preparedText);

    SpokenText text;
    Ref<Character> character;
    Ref<Picture> portrait;

private:
    Ref<AudioClip> voiceOverClip;
    bool showAlways = true;
    int showCount = 1;
    bool extendPrevious = false;
    bool fadeWhenDone = true;
    bool waitForClick = true;
    bool stopVoiceover = true;
    bool waitForVO = false;

    int executionCount = 0;

    DESCRIBED(Say);
};

} // namespace engine
