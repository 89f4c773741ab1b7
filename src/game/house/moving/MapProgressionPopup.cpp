/*
 * Rebuilds the list of cards each time the popup is enabled, one for each neighbourhood in the
 * manager's order, and switches between pages of content.
 */
#include "game/house/moving/MapProgressionPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/house/moving/MapLocationUIItem.hpp"
#include "game/house/moving/NeighborhoodsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(MapProgressionPopup, ModalWithClosePopup) {
    type.Field("menuContents", &MapProgressionPopup::menuContents);
    type.Field("parentContent", &MapProgressionPopup::parentContent).Required();
    type.Field("cardTemplate", &MapProgressionPopup::cardTemplate).Required();
    type.Method("SwitchContent", &MapProgressionPopup::SwitchContent);
}

void MapProgressionPopup::OnEnable() {
    ModalWithClosePopup::OnEnable();
    InitializaLocation();
}

void MapProgressionPopup::InitializaLocation() {
    // The old cards go first, or each opening would add another full set. New cards also forget
    // what the old ones held, such as a blocked entry.
    for (const auto card : parentContent->Children()) {
        card->Destroy();
    }
    for (const auto neighborhood : MirelGameManager::NeighborhoodManager()->NeighborhoodDatas()) {
        const auto card = engine::Instantiate(cardTemplate, parentContent);
        card->GetNode().SetName(neighborhood->ID());
        // The popup hands itself over so that the card can close it after asking for a move.
        card->SetData(neighborhood, this);
    }
}

void MapProgressionPopup::SwitchContent(int index) {
    for (int page = 0; page < std::ssize(menuContents); ++page) {
        menuContents[page]->SetActive(page == index);
    }
}

} // namespace trovelle
