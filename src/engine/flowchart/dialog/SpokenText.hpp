#pragma once

#include "engine/base/Codec.hpp"

namespace engine {

class Problems;

/// A text that a script gives in every language, side by side.
struct SpokenText {
    /// Tells how many languages there are, and which one the player reads. Declare one at namespace scope.
    struct Languages {
        Languages(int (*count)(), int (*selected)());
    };

    /// In the player's language, or else the first.
    std::string Current() const;
    /// Every language must be there, unless the text is nothing but markers such as {0}.
    void Validate(Problems& problems) const;

    std::vector<std::string> translations;
};

DECLARE_CODEC(SpokenText);

} // namespace engine
