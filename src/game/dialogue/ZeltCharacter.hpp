#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Someone who takes part in activities and conversations.
class ZeltCharacter : public DataAsset {
public:
    const std::string& NameText() const { return nameText; }

private:
    std::string nameText;

    DESCRIBED(ZeltCharacter);
};

} // namespace trovelle
