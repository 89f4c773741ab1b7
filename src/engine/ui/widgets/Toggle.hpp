#pragma once

#include "engine/scene/AuthoredEvent.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine {

class Toggle;

/// Lets only one of its toggles be on.
class ToggleGroup : public Component {
private:
    friend class Toggle;

    /// Whether a tap can switch off the one that is on.
    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;

    DESCRIBED(ToggleGroup);
};

/// A control that a tap switches on and off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void OnPointerClick(PointerEvent& event) override;
    void OnFieldsChanged() override;

    AuthoredEvent<bool> onValueChanged;

private:
    void OnEnable() override;
    void Set(bool value, bool notify);
    void JoinGroup();
    void SwitchOthersOff(bool notify);
    void ShowValue();

    bool isOn = false;
    // The nodes that are active only while it is on, and only while it is off.
    Ref<Node> graphic;
    Ref<Node> offGraphic;
    Ref<ToggleGroup> group;

    DESCRIBED(Toggle);
};

} // namespace engine
