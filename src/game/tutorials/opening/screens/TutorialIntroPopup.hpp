#pragma once

#include "engine/base/DateTime.hpp"
#include "game/tutorials/opening/screens/FirstLookPopup.hpp"

namespace trovelle {

class DressData;
class DressingItem;

/// The new player's travel document, in three pages: the ticket, the photo and the name.
class TutorialIntroPopup : public FirstLookPopup {
public:
    /// "March 2nd, 2026" in English, and "2026-03-02" in any other language.
    static std::string DateText(engine::DateTime date, int language);

    void ContinueTap();
    void TapFirtsStep();
    void BakcNameStep();

    Ref<engine::Button> MainButton() const { return mainButton; }
    Ref<engine::TextField> FirtsField() const { return InputName; }

    Event<> onContinueButton;
    Event<> onShowNameStep;
    Event<> onBackNameStep;

private:
    void Start() override;
    void FillRow(const Node& row, const std::vector<Ref<DressData>>& dresses) const;

    // Each has a cell for every dress of its list.
    Ref<Node> hairDisplays;
    Ref<Node> hairColorDisplays;
    Ref<Node> skinColorDisplays;
    std::vector<Ref<DressData>> hairDatas;
    std::vector<Ref<DressData>> hairColorDatas;
    std::vector<Ref<DressData>> SkinDatas;
    Ref<engine::Button> mainButton;
    Ref<engine::Text> dateText;
    /// Turns the pages.
    Ref<engine::Animator> anim;

    DESCRIBED(TutorialIntroPopup);
};

} // namespace trovelle
