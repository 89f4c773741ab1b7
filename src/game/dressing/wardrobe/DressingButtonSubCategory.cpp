/*
 * Narrows the dressing popup to this button's subcategories and marks the button as chosen.
 * SetSelected updates the popup and raises onChangeSelected with the button itself, and each
 * listening button compares that with itself in ShowChoice to pick its background.
 */
#include "game/dressing/wardrobe/DressingButtonSubCategory.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "game/dressing/wardrobe/DressingPopUp.hpp"

namespace trovelle {
namespace {

constexpr Vec3 chosenScale{1.25f, 1.25f, 1};
constexpr float growSeconds = 0.25f;

} // namespace

DESCRIBE(DressingButtonSubCategory, Component) {
    type.Field("dressingPopUp", &DressingButtonSubCategory::dressingPopUp).Required();
    type.Field("selectedDefault", &DressingButtonSubCategory::selectedDefault);
    type.Field("SelectedBG", &DressingButtonSubCategory::SelectedBG).Required();
    type.Field("UnselectedBG", &DressingButtonSubCategory::UnselectedBG).Required();
    type.Field("mySubcategories", &DressingButtonSubCategory::mySubcategories);
    type.Method("SetSelected", &DressingButtonSubCategory::SetSelected);
}

void DressingButtonSubCategory::Awake() {
    // Listening has to begin before SetSelected runs, or the button would miss its own event and
    // keep its old background.
    onChangeSelected->Add(this, &DressingButtonSubCategory::ShowChoice);
}

void DressingButtonSubCategory::Start() {
    if (selectedDefault) {
        SetSelected();
    }
}

void DressingButtonSubCategory::SetSelected() {
    dressingPopUp->UpdateCategories(mySubcategories);
    onChangeSelected->Raise(this);
    engine::Tween::Scale(GetNode(), chosenScale, growSeconds).Eased(engine::Ease::OutCirc);
}

void DressingButtonSubCategory::ShowChoice(Ref<DressingButtonSubCategory> chosen) {
    SelectedBG->SetActive(chosen == this);
    UnselectedBG->SetActive(chosen != this);
    if (chosen != this) {
        // A growth still running would overwrite the reset, so it is cancelled before the scale
        // goes back from up to 1.25 to 1.
        engine::Tween::CancelAll(GetNode());
        GetNode().SetLocalScale(Vec3(1));
    }
}

} // namespace trovelle
