#pragma once

#include "game/Common.hpp"

namespace trovelle {

class StackManager;

/// Marks an item that may stand on top of another, and knows the surface that it stands on.
class StackableObject : public Component {
public:
    bool IsStacked() const { return bool(surface); }
    Ref<StackManager> Surface() const { return surface; }
    /// Empty takes it off.
    void SetStacked(Ref<StackManager> on) { surface = on; }

private:
    Ref<StackManager> surface;

    DESCRIBED(StackableObject);
};

} // namespace trovelle
