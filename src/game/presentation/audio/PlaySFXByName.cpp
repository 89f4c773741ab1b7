#include "engine/Describe.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"

namespace trovelle {

/// Lets a button or an animation play a sound by its name.
class PlaySFXByName : public Component {
public:
    void PlaySFX(const std::string& name) { PlaySound(name); }

private:
    DESCRIBED(PlaySFXByName);
};

DESCRIBE(PlaySFXByName, Component) {
    type.Method("PlaySFX", &PlaySFXByName::PlaySFX);
}

} // namespace trovelle
