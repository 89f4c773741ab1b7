/*
 * Fills the travel document when it opens, and turns its pages. Start writes the date, dresses the
 * doll in the saved look and gives each row its dresses; after that the page methods play an
 * animator state and then raise an event for whoever guides the player. Accepting is left to
 * FirstLookPopup.
 */
#include "game/tutorials/opening/screens/TutorialIntroPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/data/DressData.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/dressing/wardrobe/DressingItem.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

constexpr int english = 0;

const char* OrdinalSuffix(int day) {
    constexpr const char* suffixes[] = {"th", "st", "nd", "rd"};
    // The teens are caught before the last digit is looked at: 12 / 10 is 1, so 12 gets "th",
    // while 22 goes on to suffixes[2], "nd". Digits above 3 never reach the array, and 30 finds
    // "th" at index 0.
    return day / 10 == 1 || day % 10 > 3 ? "th" : suffixes[day % 10];
}

} // namespace

DESCRIBE(TutorialIntroPopup, FirstLookPopup) {
    type.Field("hairDisplays", &TutorialIntroPopup::hairDisplays).Required();
    type.Field("hairColorDisplays", &TutorialIntroPopup::hairColorDisplays).Required();
    type.Field("skinColorDisplays", &TutorialIntroPopup::skinColorDisplays).Required();
    type.Field("hairDatas", &TutorialIntroPopup::hairDatas);
    type.Field("hairColorDatas", &TutorialIntroPopup::hairColorDatas);
    type.Field("SkinDatas", &TutorialIntroPopup::SkinDatas);
    type.Field("mainButton", &TutorialIntroPopup::mainButton).Required();
    type.Field("dateText", &TutorialIntroPopup::dateText).Required();
    type.Field("anim", &TutorialIntroPopup::anim).Required();
    type.Method("ContinueTap", &TutorialIntroPopup::ContinueTap);
    type.Method("TapFirtsStep", &TutorialIntroPopup::TapFirtsStep);
    type.Method("BakcNameStep", &TutorialIntroPopup::BakcNameStep);
}

std::string TutorialIntroPopup::DateText(engine::DateTime date, int language) {
    if (language != english) {
        return date.ToString("yyyy-MM-dd");
    }
    return fmt::format("{}{}, {}", date.ToString("MMMM d"), OrdinalSuffix(date.Day()), date.ToString("yyyy"));
}

void TutorialIntroPopup::Start() {
    FirstLookPopup::Start();
    dateText->SetText(DateText(NTimeManager::CurrentTime(), Localization::SelectedLanguage()));
    MirelGameManager::DressingDatabaseManager()->WearSavedLook(*characterDisplay);
    FillRow(*hairDisplays, hairDatas);
    FillRow(*hairColorDisplays, hairColorDatas);
    FillRow(*skinColorDisplays, SkinDatas);
}

void TutorialIntroPopup::FillRow(const Node& row, const std::vector<Ref<DressData>>& dresses) const {
    // Cells and dresses are paired by position, so hidden cells have to be counted too. Spare
    // cells stay as they are, but a row with fewer cells than dresses makes at() throw.
    const auto cells = row.GetComponentsInChildren<DressingItem>(engine::Inactive::Include);
    for (size_t i = 0; i < dresses.size(); ++i) {
        cells.at(i)->SetDressing(dresses[i], characterDisplay, false);
        cells.at(i)->UpdateIsSelected();
    }
}

void TutorialIntroPopup::ContinueTap() {
    anim->Play("LookStep");
    onContinueButton.Raise();
}

void TutorialIntroPopup::TapFirtsStep() {
    // Runs on the way to the name page, when the field may still be blank; SaveName then changes
    // nothing.
    SaveName();
    anim->Play("NameStep");
    onShowNameStep.Raise();
}

void TutorialIntroPopup::BakcNameStep() {
    anim->Play("LookStep");
    onBackNameStep.Raise();
}

} // namespace trovelle
