#pragma once

#include "engine/flowchart/dialog/Character.hpp"
#include "game/Common.hpp"

namespace trovelle {

struct ActorDressData;
class ActorDressDataCollection;

/// Someone who takes part in activities and conversations.
class ZeltCharacter : public engine::Character {
public:
    /// Whether a say dialog shows CharacterNameText in place of the name text.
    bool IsSaveManagerValue() const { return isSaveManagerValue; }
    const std::string& CharacterNameText() const { return characterNameText; }
    void SetCharacterNameText(std::string name) { characterNameText = std::move(name); }
    Ref<ActorDressData> DressData() const { return dressData; }
    Ref<ActorDressDataCollection> DressDataCollection() const { return dressDataCollection; }

private:
    bool isSaveManagerValue = false;
    std::string characterNameText;
    Ref<ActorDressData> dressData;
    Ref<ActorDressDataCollection> dressDataCollection;

    DESCRIBED(ZeltCharacter);
};

} // namespace trovelle
