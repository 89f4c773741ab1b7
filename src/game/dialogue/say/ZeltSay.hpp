#pragma once

#include "engine/flowchart/dialog/Say.hpp"
#include "game/Common.hpp"

namespace trovelle {

class ZeltSayDialog;

/// Says a line in one of the registry's windows, and waits until the player has read it.
class ZeltSay : public engine::Say {
public:
    /// One of the wordings of a text whose lines begin with {-}; any other text as it is.
    static std::string StoryTextMatch(const std::string& storyText);
    void Validate(engine::Problems& problems) const override;

protected:
    void OnEnter() override;
    void OnStopExecuting() override;
    virtual std::string SayDialogKey() const;
    virtual void ConfigureSayDialog();
    virtual void DoDialogSay(std::string preparedText);

    Ref<ZeltSayDialog> sayDialog;

private:
    /// Reports a wording too long for the window, counting what the player reads rather than its tags.
    static void CheckLength(const std::string& translation, engine::Problems& problems);

    DESCRIBED(ZeltSay);
};

} // namespace trovelle
