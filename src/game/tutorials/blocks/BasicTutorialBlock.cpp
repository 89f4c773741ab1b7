/*
 * Switches a list of scene nodes on when its tutorial step is triggered and off again when the
 * step finishes, with both changes driven by the step's own events.
 */
#include "engine/Describe.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/tutorials/blocks/TutorialBlockBase.hpp"

namespace trovelle {
namespace {

/// A step that shows some nodes while it runs, and that a button can finish.
class BasicTutorialBlock : public TutorialBlockBase {
    void Awake() override;
    void OnTrigger() override;
    void OnFinish() override;
    void ShowObjects(bool shown);

    Ref<engine::Button> okButton;
    std::vector<Ref<Node>> objectsToShow;

    DESCRIBED(BasicTutorialBlock);
};

DESCRIBE(BasicTutorialBlock, TutorialBlockBase) {
    type.Field("okButton", &BasicTutorialBlock::okButton);
    type.Field("objectsToShow", &BasicTutorialBlock::objectsToShow);
}

void BasicTutorialBlock::Awake() {
    TutorialBlockBase::Awake();
    // The button is optional; without one, something else has to finish the step. A tap before the
    // trigger changes nothing, because Finish refuses a step that isn't running.
    if (okButton) {
        okButton->onClick.Add(this, [this] { Block().Finish(); });
    }
}

void BasicTutorialBlock::OnTrigger() {
    TutorialBlockBase::OnTrigger();
    ShowObjects(true);
}

void BasicTutorialBlock::OnFinish() {
    TutorialBlockBase::OnFinish();
    ShowObjects(false);
}

void BasicTutorialBlock::ShowObjects(bool shown) {
    for (const Ref<Node>& node : objectsToShow) {
        node->SetActive(shown);
    }
}

} // namespace
} // namespace trovelle
