/*
 * Ties a scene component to the tutorial step with its key: on waking it subscribes to the step's
 * trigger and finish events, or destroys its node if that step is already finished.
 */
#include "game/tutorials/blocks/TutorialBlockBase.hpp"

#include "engine/Describe.hpp"
#include "game/tutorials/blocks/TutorialManager.hpp"

namespace trovelle {

DESCRIBE(TutorialBlockBase, Component) {
    type.Field("key", &TutorialBlockBase::key).Required();
    type.Field("onTrigger", &TutorialBlockBase::onTrigger);
    type.Field("onFinish", &TutorialBlockBase::onFinish);
}

TutorialBlock& TutorialBlockBase::Block() const {
    return TutorialManager::Block(key);
}

void TutorialBlockBase::Awake() {
    if (Block().Finished()) {
        GetNode().Destroy();
        return;
    }
    Block().onTrigger.Add(this, &TutorialBlockBase::OnTrigger);
    Block().onFinish.Add(this, &TutorialBlockBase::OnFinish);
}

} // namespace trovelle
