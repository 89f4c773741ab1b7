#pragma once

#include "engine/scene/AuthoredEvent.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Button;
class Rect;
class Text;

/// Shows the chosen one of several texts, and lists them all, over everything else, when it is opened.
class Dropdown : public Component {
public:
    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> value);
    int Value() const { return value; }
    /// Raises onValueChanged if it differs.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    void Open();
    void Close();

    AuthoredEvent<int> onValueChanged;

private:
    void OnEnable() override { SetValueWithoutNotify(value); }
    void OnDisable() override { Close(); }
    void AddItem(int index);
    void PlaceList(float wantedHeight);

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    /// Inactive while closed. It has a canvas of its own.
    Ref<Rect> list;
    /// The inactive pattern for the options, with a text and a child named Mark.
    Ref<Button> item;
    float maxHeight = 500;

    std::vector<Ref<Node>> items;

    DESCRIBED(Dropdown);
};

} // namespace engine
