#pragma once

#include "game/narrative/catalogue/NActivityData.hpp"

namespace trovelle {

class ZeltCharacter;

/// An activity of one or more characters, with the conversation that a tap on it starts.
class NCharacterActivityData : public NActivityData {
public:
    NActivityType Type() const override { return NActivityType::Character; }
    const std::string& FlowchartId() const { return flowchartId; }
    const std::vector<Ref<ZeltCharacter>>& Characters() const { return characters; }

    bool HasCharacters() const { return !characters.empty(); }
    bool HasCharacter(Ref<ZeltCharacter> character) const;
    bool HasAnyCharacter(const std::vector<Ref<ZeltCharacter>>& others) const;
    bool HasZeltCharacter(const std::string& name) const;
    bool HasAnyZeltCharacter(const std::vector<std::string>& names) const;
    /// Whether it is simple enough to stand in for a character who must be present.
    bool CanBeBackupCharacter() const;

private:
    std::string flowchartId;
    std::vector<Ref<ZeltCharacter>> characters;

    DESCRIBED(NCharacterActivityData);
};

/// Empty unless the activity is of the kind Character itself; a character actor is not.
Ref<NCharacterActivityData> AsCharacterActivity(Ref<NActivityData> activity);

} // namespace trovelle
