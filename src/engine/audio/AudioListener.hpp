#pragma once

#include "engine/scene/Component.hpp"

namespace engine {

/// The ear from which positional sounds are heard. Without one, all sounds are flat.
class AudioListener : public Component {
public:
    /// The one enabled last.
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBED(AudioListener);
};

} // namespace engine
