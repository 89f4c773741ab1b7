#pragma once

#include "game/Common.hpp"

namespace trovelle {

class CharacterAdBaseData;

/// Knows every visit, and gives each its uses back when the game starts.
class AdCharactersManager : public Component {
public:
    /// Whether visits come five times as early.
    bool ActiveDebug() const { return activeDebug; }

private:
    void Awake() override;

    std::vector<Ref<CharacterAdBaseData>> characterAdData;
    bool activeDebug = false;

    DESCRIBED(AdCharactersManager);
};

} // namespace trovelle
