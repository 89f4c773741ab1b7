#pragma once

#include "engine/assets/DataAsset.hpp"
#include "engine/base/Math.hpp"

namespace engine {

/// Someone who speaks in a say dialog.
class Character : public DataAsset {
public:
    const std::string& NameText() const { return nameText; }
    Color NameColor() const { return nameColor; }
    /// The name of a window of their own; empty for the usual one.
    const std::string& SayDialogName() const { return sayDialog; }

private:
    std::string nameText;
    Color nameColor;
    std::string sayDialog;

    DESCRIBED(Character);
};

} // namespace engine
