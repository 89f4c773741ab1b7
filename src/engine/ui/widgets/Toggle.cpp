/*
 * Keeps a toggle's value, the two nodes that show it and the rest of its group in step. Taps and
 * both setters end in Set, which stores the value, shows it, switches the others off and raises
 * the event last. A toggle enters its group's list when it is enabled.
 */
#include "engine/ui/widgets/Toggle.hpp"

#include "engine/Describe.hpp"

namespace engine {

DESCRIBE(ToggleGroup, Component) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

DESCRIBE(Toggle, Selectable) {
    type.Field("isOn", &Toggle::isOn);
    type.Field("graphic", &Toggle::graphic);
    type.Field("offGraphic", &Toggle::offGraphic);
    type.Field("group", &Toggle::group);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::OnPointerClick(PointerEvent& /*event*/) {
    // Guards only against taps: SetIsOn(false) still switches off the last one that is on.
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) {
        SetIsOn(!isOn);
    }
}

void Toggle::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    ShowValue();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup();
    ShowValue();
}

void Toggle::Set(bool value, bool notify) {
    // The early return also keeps a group from echoing: a toggle that is already off raises
    // nothing when another comes on.
    if (std::exchange(isOn, value) == value) {
        return;
    }
    ShowValue();
    SwitchOthersOff(notify);
    if (notify) {
        onValueChanged.Raise(value);
    }
}

void Toggle::JoinGroup() {
    if (group) {
        // Removes dead references and this toggle's earlier entry, so that enabling it twice
        // doesn't list it twice.
        std::erase_if(group->toggles, [this](Ref<Toggle> each) { return !each || each == this; });
        group->toggles.emplace_back(this);
        SwitchOthersOff(true);
    }
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!isOn || !group) {
        return;
    }
    // Walks a copy, because a listener that Set calls may enable a toggle and so change the list.
    for (const Ref<Toggle> other : std::vector(group->toggles)) {
        if (other && other != this) {
            other->Set(false, notify);
        }
    }
}

void Toggle::ShowValue() {
    if (graphic) {
        graphic->SetActive(isOn);
    }
    if (offGraphic) {
        offGraphic->SetActive(!isOn);
    }
}

} // namespace engine
