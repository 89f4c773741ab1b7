#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// A part of the body that dresses can hide or replace, as a hat does the hair on the crown.
class CharacterExclussion {
public:
    const std::string& Name() const { return name; }
    /// Notes whether the dress that now covers these zones excludes the part, and shows the result.
    void ExecuteExclussion(int targetMask, bool excluded);

private:
    std::string name;
    std::vector<Ref<Node>> targets;
    std::vector<Ref<Node>> replaces;
    /// The target masks of the dresses that exclude it now.
    std::vector<int> dressExclussions;

    DESCRIBED(CharacterExclussion);
};

} // namespace trovelle
