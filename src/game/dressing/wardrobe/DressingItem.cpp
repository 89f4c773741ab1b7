/*
 * Runs one cell of the wardrobe grid: it shows a dress, puts it on the character when tapped and
 * marks itself while that dress is worn. A tap changes the character and then raises a static
 * event, on which the enabled cells check the character again. No cell remembers whether it is
 * worn, so the character stays the single source for the marks.
 */
#include "game/dressing/wardrobe/DressingItem.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/display/DressDisplay.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/widgets/ShowIfPresent.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

bool Wears(const DressCharacter& character, Ref<DressData> dress) {
    // A set is compared as a whole and has no part in the mask check below.
    if (dress->IsSet()) {
        return character.CurrentSet() == dress;
    }
    const DressList worn = DressesWithMask(character.DressPersonalization(), dress->TargetMask());
    const auto bare = MirelGameManager::DressingDatabaseManager()->GetOffDress(dress->TargetMask());
    // The last worn dress with the mask counts: with A and then B worn, only B is marked. With
    // none worn, the mark goes to the bare dress.
    return !character.IsCoveredBySet(*dress) && (worn.empty() ? bare : worn.back()) == dress;
}

} // namespace

DESCRIBE(DressingItem, Component) {
    type.Field("dressDisplay", &DressingItem::dressDisplay).Required();
    type.Field("imgBG", &DressingItem::imgBG).Required();
    type.Field("BG_Selected", &DressingItem::BG_Selected).Required();
    type.Field("BG_UnSelected", &DressingItem::BG_UnSelected).Required();
    type.Field("ContSelected", &DressingItem::ContSelected);
    type.Field("ContUnSelected", &DressingItem::ContUnSelected);
    type.Field("removeIcon", &DressingItem::removeIcon);
    type.Field("SFX_Push", &DressingItem::SFX_Push).Names(engine::AssetKind::Sound);
    type.Method("ApplyDress", &DressingItem::ApplyDress);
}

void DressingItem::OnEnable() {
    // A disabled cell misses these events, which is why SetDressing refreshes the mark itself.
    onUpdateItem->Add(this, &DressingItem::UpdateIsSelected);
}

void DressingItem::OnDisable() {
    onUpdateItem->Remove(this, &DressingItem::UpdateIsSelected);
}

void DressingItem::SetDressing(Ref<DressData> data, Ref<DressCharacter> character, bool canRemove) {
    myData = data;
    myCharacter = character;
    ActivateDisplay();
    GetNode().SetName(data->DataName());
    ShowIfPresent(removeIcon, canRemove);
    dressDisplay->SetActive(!canRemove);
    if (!canRemove) {
        dressDisplay->ApplyDressing(data);
    }
    UpdateIsSelected();
}

void DressingItem::ApplyDress() {
    if (!myCharacter) {
        return;
    }
    MirelGameManager::DressingDatabaseManager()->Uncover(*myCharacter, *myData);
    myCharacter->AddDressPersonalization(myData);
    PlaySound(SFX_Push);
    // Raised after the character has changed, because the listeners read the new look from it.
    onUpdateItem->Raise(myData->TargetMask());
}

// The mask is ignored: a set or a covered dress can change the mark of cells with other masks.
void DressingItem::UpdateIsSelected(int /*mask*/) {
    if (!myCharacter) {
        return;
    }
    const bool worn = Wears(*myCharacter, myData);
    imgBG->SetPicture(worn ? BG_Selected : BG_UnSelected);
    ShowIfPresent(ContSelected, worn);
    ShowIfPresent(ContUnSelected, !worn);
}

void DressingItem::ActivateDisplay() {
    isActive = true;
    SetActive(true);
}

void DressingItem::DesactiveDisplay() {
    isActive = false;
    SetActive(false);
}

} // namespace trovelle
