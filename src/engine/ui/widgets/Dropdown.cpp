/*
 * Keeps a chosen index within a list of texts and shows that text on the label. Open copies the
 * pattern item once for each option and fits the list into the room on screen, and Close destroys
 * the copies. Choosing an item closes the list before the value changes, so onValueChanged
 * handlers find it closed.
 */
#include "engine/ui/widgets/Dropdown.hpp"

#include "engine/Describe.hpp"
#include "engine/input/BackKey.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace engine {

DESCRIBE(Dropdown, Component) {
    type.Field("options", &Dropdown::options);
    type.Field("value", &Dropdown::value);
    type.Field("label", &Dropdown::label).Required();
    type.Field("list", &Dropdown::list).Required();
    type.Field("item", &Dropdown::item).Required();
    type.Field("maxHeight", &Dropdown::maxHeight);
    type.Field("onValueChanged", &Dropdown::onValueChanged);
    type.Method("Open", &Dropdown::Open);
    type.Method("Close", &Dropdown::Close);
    type.Method("SetValue", &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // Open items hold indexes into the old options, so they must go first.
    Close();
    options = std::move(texts);
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options and the last one chosen, SetValue(9) raises
    // nothing.
    if (value != before) {
        onValueChanged.Raise(value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = Clamp(index, 0, static_cast<int>(options.size()) - 1);
    label->SetText(SelectedText());
}

std::string Dropdown::SelectedText() const {
    // With no options the upper limit for the value is -1, and this check then gives the empty
    // text.
    return value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void Dropdown::Open() {
    // Opening twice would otherwise list every option twice.
    Close();
    for (int index = 0; index < std::ssize(options); ++index) {
        AddItem(index);
    }
    // Read at each opening, so the list follows the layer that its root canvas has now.
    list->GetComponent<Canvas>()->SetSortingLayer(Canvas::RootOf(GetNode())->SortingLayer());
    list->SetActive(true);
    BackKey::Claim({this, &Dropdown::Close});
    Node& content = *item->GetNode().Parent();
    // The items must exist by now, as their height decides how tall the list wants to be.
    PlaceList(Layout::Measure(content, 1) + Rect::Of(*content.Parent()).Margin().Total().y);
    Rect::Of(content).SetAt(Vec2(0));
    Layout::Rebuild(list->GetNode());
}

void Dropdown::Close() {
    BackKey::Release({this, &Dropdown::Close});
    list->SetActive(false);
    // The member is emptied before anything is destroyed, so closing again finds nothing to do.
    for (const auto& each : std::exchange(items, {})) {
        each->Destroy();
    }
}

void Dropdown::AddItem(int index) {
    const Ref<Button> button = Instantiate(item, item->GetNode().Parent());
    // The copy starts out inactive like its pattern.
    button->SetActive(true);
    button->GetComponentInChildren<Text>()->SetText(options[index]);
    button->GetNode().Find("Mark")->SetActive(index == value);
    button->onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
    items.emplace_back(button->GetNode());
}

void Dropdown::PlaceList(float wantedHeight) {
    const Rect& own = Rect::Of(GetNode());
    const Bounds pixels = own.ScreenBounds();
    // Room on screen is in pixels but heights are in units: 40 units across 80 pixels make 0.5
    // units per pixel. The lower limit of 1 avoids dividing by zero.
    const float unitsPerPixel = own.Height() / std::max(pixels.Size().y, 1.0f);
    const float roomBelow = pixels.min.y * unitsPerPixel;
    const float roomAbove = (Screen::Height() - pixels.max.y) * unitsPerPixel;
    const float height = std::min({wantedHeight, maxHeight, std::max(roomBelow, roomAbove)});
    // Below is preferred whenever the height fits there. With 150 units below, 300 above and 400
    // wanted, the height is 300 and the list opens upward.
    const float edge = height <= roomBelow ? 0 : 1;
    list->SetAnchors({{0, edge}, {1, edge}});
    // The pivot is opposite the anchored edge, so the list grows away from it.
    list->SetPivot({0.5f, 1 - edge});
    list->SetHeight(height);
}

} // namespace engine
