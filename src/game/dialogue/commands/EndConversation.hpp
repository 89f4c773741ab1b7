#pragma once

#include "engine/flowchart/Command.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Announces that the player has read the last line of a conversation.
class EndConversation : public engine::Command {
public:
    static inline Global<Event<>> onEndConversation;

private:
    void OnEnter() override;

    DESCRIBED(EndConversation);
};

} // namespace trovelle
