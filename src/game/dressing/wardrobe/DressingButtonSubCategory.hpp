/*
 * Declares a button that holds a list of wardrobe categories and a reference to the wardrobe. One
 * static event, shared by the buttons of this class, carries a reference to such a button to its
 * listeners.
 */
#pragma once

#include "game/dressing/wardrobe/DressingCategory.hpp"

namespace trovelle {

class DressingPopUp;

/// The button of one group of wardrobe categories.
class DressingButtonSubCategory : public Component {
public:
    static inline Global<Event<Ref<DressingButtonSubCategory>>> onChangeSelected;

    void SetSelected();

private:
    void Awake() override;
    void Start() override;
    void ShowChoice(Ref<DressingButtonSubCategory> chosen);

    Ref<DressingPopUp> dressingPopUp;
    bool selectedDefault = false;
    Ref<Node> SelectedBG;
    Ref<Node> UnselectedBG;
    std::vector<SubCategoryDressing> mySubcategories;

    DESCRIBED(DressingButtonSubCategory);
};

} // namespace trovelle
