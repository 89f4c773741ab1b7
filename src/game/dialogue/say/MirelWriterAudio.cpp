/*
 * Hooks the typing sounds to the events of the writer on the same node: one sound for each input,
 * and a murmur at intervals while letters appear.
 */
#include "engine/Describe.hpp"
#include "engine/flowchart/dialog/Writer.hpp"
#include "engine/ui/text/Typewriter.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"

namespace trovelle {

/// Gives the writer beside it a murmur while it types, and a sound for each tap.
class MirelWriterAudio : public Component {
    static constexpr int lettersPerMurmur = 5;

    void Awake() override {
        const auto writer = GetComponent<engine::Writer>();
        writer->onInput.Add(this, [this] { PlaySound(SFX_Input); });
        writer->TextPlayer()->onCharacter.Add(this, &MirelWriterAudio::Murmur);
    }

    // Spaces neither sound nor count. Letters 1, 6, 11 and so on play the sound, and the count
    // runs on from one line to the next.
    void Murmur(char32_t letter) {
        if (letter != ' ' && lettersTyped++ % lettersPerMurmur == 0) {
            PlaySound(SFX_Typing);
        }
    }

    std::string SFX_Input;
    std::string SFX_Typing;
    int lettersTyped = 0;

    DESCRIBED(MirelWriterAudio);
};

DESCRIBE(MirelWriterAudio, Component) {
    type.Field("SFX_Input", &MirelWriterAudio::SFX_Input).Names(engine::AssetKind::Sound);
    type.Field("SFX_Typing", &MirelWriterAudio::SFX_Typing).Names(engine::AssetKind::Sound);
}

} // namespace trovelle
