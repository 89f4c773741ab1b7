/*
 * Gives each page of the menu its caption, its switching on and off, and an event that carries
 * results to the menu's controller.
 */
#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// One page of the QA menu.
class CheatsUISection : public Component {
public:
    const std::string& Caption() const { return name; }

    virtual void Enable() { SetActive(true); }
    virtual void Disable() { SetActive(false); }
    void NotifyResult(const std::string& result) { onResultChanged.Raise(result); }

    Event<const std::string&> onResultChanged;

protected:
    void Awake() override;

private:
    std::string name;

    DESCRIBED(CheatsUISection);
};

} // namespace trovelle
