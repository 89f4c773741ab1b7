#pragma once

#include "engine/flowchart/dialog/MenuDialog.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// A menu window of the registry.
class ZeltMenuDialog : public engine::MenuDialog {
public:
    /// The window of that name. Without a name it is the one that is up, so that options join each other.
    static Ref<ZeltMenuDialog> Select(const std::string& name);

    DESCRIBED(ZeltMenuDialog);
};

} // namespace trovelle
