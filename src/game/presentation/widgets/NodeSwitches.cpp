/*
 * Small components that let buttons and clip events switch nodes, play sounds, raise events and
 * turn off touch targets without code of their own. Their members are private, and the methods
 * named under DESCRIBE are the ones offered to authored data. Switch and PlayIfNamed absorb fields
 * that were left empty, so the components need no checks themselves.
 */
#include "engine/Describe.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/AuthoredEvent.hpp"
#include "engine/ui/Image.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"

namespace trovelle {
namespace {

void Switch(Ref<Node> node, bool active) {
    // An unset node is passed over, so a button may leave its argument empty.
    if (node) {
        node->SetActive(active);
    }
}

void PlayIfNamed(const std::string& sound) {
    // An empty name means silence: with only closeSFX filled in, EnterSound does nothing and
    // ExitSound plays.
    if (!sound.empty()) {
        PlaySound(sound);
    }
}

} // namespace

/// Shows and hides nodes for buttons; the back key hides its own one.
class HideShowGO : public Component {
    void HideGameObject(Ref<Node> node) { Switch(node, false); }
    void ShowGameObject(Ref<Node> node) { Switch(node, true); }
    // Works on the fixed field, where HideGameObject takes the node from its caller.
    void HideGo() { Switch(goToHideOnEscape, false); }
    void ShowGO() { Switch(goToHideOnEscape, true); }

    void Update() override {
        // Whether the node is shown is not checked; a press while it is hidden just sets it
        // inactive again.
        if (engine::Input::BackPressed()) {
            HideGo();
        }
    }

    Ref<Node> goToHideOnEscape;

    DESCRIBED(HideShowGO);
};

DESCRIBE(HideShowGO, Component) {
    type.Field("goToHideOnEscape", &HideShowGO::goToHideOnEscape);
    type.Method("HideGameObject", &HideShowGO::HideGameObject);
    type.Method("ShowGameObject", &HideShowGO::ShowGameObject);
    type.Method("HideGo", &HideShowGO::HideGo);
    type.Method("ShowGO", &HideShowGO::ShowGO);
}

/// Switches a node and plays its sounds, for the events of a clip.
class EnableDisableGameObject : public Component {
    // Switching and sound are separate, so a clip that wants both needs an event for each.
    void EnableGO() { Switch(objectToChange, true); }
    void DisableGO() { Switch(objectToChange, false); }
    void EnterSound() { PlayIfNamed(openSFX); }
    void ExitSound() { PlayIfNamed(closeSFX); }

    Ref<Node> objectToChange;
    std::string openSFX;
    std::string closeSFX;

    DESCRIBED(EnableDisableGameObject);
};

DESCRIBE(EnableDisableGameObject, Component) {
    type.Field("objectToChange", &EnableDisableGameObject::objectToChange);
    type.Field("openSFX", &EnableDisableGameObject::openSFX).Names(engine::AssetKind::Sound);
    type.Field("closeSFX", &EnableDisableGameObject::closeSFX).Names(engine::AssetKind::Sound);
    type.Method("EnableGO", &EnableDisableGameObject::EnableGO);
    type.Method("DisableGO", &EnableDisableGameObject::DisableGO);
    type.Method("EnterSound", &EnableDisableGameObject::EnterSound);
    type.Method("ExitSound", &EnableDisableGameObject::ExitSound);
}

/// Raises one of its authored events by number.
class EventSummoner : public Component {
    // Counting starts at 0. With three events, 0 to 2 are valid, while 3 or -1 makes at() throw
    // std::out_of_range.
    void RaiseEventWithIndex(int index) { events.at(index).Raise(); }

    // The position in this list is what callers pass, so inserting or reordering entries changes
    // which event they raise.
    std::vector<engine::AuthoredEvent<>> events;

    DESCRIBED(EventSummoner);
};

DESCRIBE(EventSummoner, Component) {
    type.Field("events", &EventSummoner::events);
    type.Method("RaiseEventWithIndex", &EventSummoner::RaiseEventWithIndex);
}

/// Lets touches pass through every image at and below its node.
class DeactivateRaycastTargets : public Component {
    void DeactivateRaycastsInChildren() {
        // Inactive images are included so that one shown later does not start to catch touches.
        // Images added after the call are not affected.
        for (const auto& image : GetComponentsInChildren<engine::Image>(engine::Inactive::Include)) {
            image->SetRaycastTarget(false);
        }
    }

    DESCRIBED(DeactivateRaycastTargets);
};

DESCRIBE(DeactivateRaycastTargets, Component) {
    type.Method("DeactivateRaycastsInChildren", &DeactivateRaycastTargets::DeactivateRaycastsInChildren);
}

} // namespace trovelle
