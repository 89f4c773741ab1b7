#pragma once

#include "game/Common.hpp"
#include "game/shell/localization/LocalizedString.hpp"

namespace trovelle {

class Localized;

/// The words of the question whether to leave: that all is saved only while it is, and otherwise what
/// leaving would lose. They follow the disk while the question is open.
class UnsavedExitMessage : public Component {
private:
    void Start() override { Show(); }
    void Update() override { Show(); }
    void Show();

    Ref<Localized> message;
    LocalizedString saved;
    LocalizedString unsaved;

    DESCRIBED(UnsavedExitMessage);
};

} // namespace trovelle
