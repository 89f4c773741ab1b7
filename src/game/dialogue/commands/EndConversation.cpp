/*
 * Raises the shared end event first, and then lets the block go on.
 */
#include "game/dialogue/commands/EndConversation.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(EndConversation, engine::Command) {}

void EndConversation::OnEnter() {
    onEndConversation->Raise();
    Continue();
}

} // namespace trovelle
