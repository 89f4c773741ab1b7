#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// A service of the framework that is set up once the scene has woken.
class ZeltToolManager : public Component {
public:
    /// Both Zelt and ZeltManager call it, so a second call must leave things as the first did.
    virtual void Init() = 0;

private:
    DESCRIBED(ZeltToolManager);
};

} // namespace trovelle
