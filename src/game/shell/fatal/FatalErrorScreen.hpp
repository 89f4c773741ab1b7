#pragma once

#include "game/Common.hpp"

namespace engine {
class Text;
} // namespace engine

namespace trovelle {

/// The game's own window for an error that ends it, for when the system can show no message box: it says
/// what went wrong and what to do, and closes the game when the player has read it.
class FatalErrorScreen : public Component {
public:
    /// The scene that holds the screen.
    static constexpr std::string_view scene = "scenes/FatalError";

    /// What the screen will say: the error's own message, or for a data folder that the game cannot use
    /// the same in the player's language. Kept outside the game's state, which a failed start may have left
    /// broken.
    static void Keep(const std::exception& error);
    /// In English, as the log has it.
    static const std::string& Kept();

    void Close();

private:
    void Start() override;
    void Update() override;

    Ref<engine::Text> message;

    DESCRIBED(FatalErrorScreen);
};

} // namespace trovelle
