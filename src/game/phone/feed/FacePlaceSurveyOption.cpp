/*
 * Fills in one answer of a survey: its text, its icon or item, its click handler and some random
 * faces. SetOptionInfo comes first, and SetItemIcon may then replace the icon. The option holds no
 * state of the survey. The post that made it decides when it looks selected.
 */
#include "game/phone/feed/FacePlaceSurveyOption.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(FacePlaceSurveyOption, Component) {
    type.Field("selectedObject", &FacePlaceSurveyOption::selectedObject).Required();
    type.Field("unselectedObject", &FacePlaceSurveyOption::unselectedObject).Required();
    type.Field("textElements", &FacePlaceSurveyOption::textElements);
    type.Field("itemDisplay", &FacePlaceSurveyOption::itemDisplay).Required();
    type.Field("randomCharacters", &FacePlaceSurveyOption::randomCharacters);
    type.Field("particle", &FacePlaceSurveyOption::particle).Required();
    type.Field("button", &FacePlaceSurveyOption::button).Required();
}

// The handler is added to the button's onClick, so this is meant to be called once on a new
// option, as AddAnswer does.
void FacePlaceSurveyOption::SetOptionInfo(const std::string& textKey, Ref<engine::Picture> icon,
                                          Callback<> select) {
    for (const auto& text : textElements) {
        text->SetText(Localization::Get(textKey));
    }
    itemDisplay->SetKeyItem(icon);
    button->onClick.Add(std::move(select));
    DrawFaces();
}

// The faces are drawn at random and not saved, so they can differ the next time the feed is shown.
void FacePlaceSurveyOption::DrawFaces() const {
    // One more than is needed, because the player may be drawn and left out.
    const auto voters = MirelGameManager::NeighborsManager()->GetRandomNeighborsDatas(
        static_cast<int>(randomCharacters.size()) + 1, std::string(NeighborData::playerID));
    // Fewer neighbours than faces may come back. With three faces and two voters, the third gets a
    // null picture rather than a read past the end.
    for (size_t i = 0; i < randomCharacters.size(); ++i) {
        randomCharacters[i]->SetPicture(i < voters.size() ? voters[i]->CharacterIcon() : nullptr);
    }
}

void FacePlaceSurveyOption::SetItemIcon(const std::string& inventoryID, bool isDecoration) {
    // An id that is not a number is looked up as 0.
    const auto item = InventoryDatabase::GetItemByID(engine::ParseInt(inventoryID).value_or(0));
    if (!item || !itemDisplay->ShowItem(*item)) {
        // The flag only chooses the word in this message. The lookup is the same for both kinds.
        Log::Error("FAILED TO OBTAIN {} DATA BY ID {}", isDecoration ? "DECO" : "DRESSING", inventoryID);
        // Hidden, so that the icon set by SetOptionInfo does not stand in for the missing item.
        itemDisplay->SetActive(false);
    }
}

void FacePlaceSurveyOption::SetOptionSelected(bool selected) {
    selectedObject->SetActive(selected);
    unselectedObject->SetActive(!selected);
}

} // namespace trovelle
