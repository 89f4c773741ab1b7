#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Stands beside a say dialog, and hears each text before it is said.
class DialogPacingConfigurator : public Component {
public:
    virtual void ConfigurePacing(const std::string& text) = 0;
};

} // namespace trovelle
