#pragma once

#include "engine/scene/AuthoredEvent.hpp"
#include "game/tutorials/blocks/TutorialBlock.hpp"

namespace trovelle {

/// The base of what one tutorial step does in the scene. A step that is finished already destroys its node.
class TutorialBlockBase : public Component {
public:
    TutorialKeys Key() const { return key; }
    TutorialBlock& Block() const;

protected:
    // Those who override these call them first.
    void Awake() override;
    virtual void OnTrigger() { onTrigger.Raise(); }
    virtual void OnFinish() { onFinish.Raise(); }

private:
    TutorialKeys key = TutorialKeys::None;
    engine::AuthoredEvent<> onTrigger;
    engine::AuthoredEvent<> onFinish;

    DESCRIBED(TutorialBlockBase);
};

} // namespace trovelle
