/*
 * Runs the wardrobe window: it lists the owned dresses of a chosen category, lets the player try
 * them on a preview character and saves look and name on accepting. A category button or sub-tab
 * leads to SetContent, which releases the grid's cells, shows the right tabs and fills the grid
 * again from two caches of cells. The cells dress the preview themselves and report back through a
 * static event, which here just starts the effects. The flag subCategory must be set before
 * SetContent runs, since the listing reads it.
 */
#include "game/dressing/wardrobe/DressingPopUp.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/base/Text.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/layout/Layout.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollView.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/dressing/wardrobe/DressingItem.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/widgets/CanvasOrder.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr int skinMask = 2;
// Counts from zero, so this is the third entry of displaysTypes.
constexpr int tutorialCategory = 2;
constexpr int liftedOrder = 500;

DressingDatabaseManager& Dressing() {
    return *MirelGameManager::DressingDatabaseManager();
}

} // namespace

DESCRIBE(DressingVFX) {
    type.Field("particle", &DressingVFX::particle).Required();
    type.Field("masking", &DressingVFX::masking);
}

DESCRIBE(DressingPopUp, ModalWithClosePopup) {
    using engine::AssetKind;
    type.Field("SFX_ChangeCloth", &DressingPopUp::SFX_ChangeCloth).Names(AssetKind::Sound);
    type.Field("SFX_ChangeTap", &DressingPopUp::SFX_ChangeTap).Names(AssetKind::Sound);
    type.Field("SFX_Error", &DressingPopUp::SFX_Error).Names(AssetKind::Sound);
    type.Field("SFX_Accept", &DressingPopUp::SFX_Accept).Names(AssetKind::Sound);
    type.Field("SFX_ChangeCategory", &DressingPopUp::SFX_ChangeCategory).Names(AssetKind::Sound);
    type.Field("contentItemsLefts", &DressingPopUp::contentItemsLefts).Required();
    type.Field("dressingItem", &DressingPopUp::dressingItem).Required();
    type.Field("dressingColor", &DressingPopUp::dressingColor).Required();
    type.Field("characterDisplay", &DressingPopUp::characterDisplay).Required();
    type.Field("InputName", &DressingPopUp::InputName).Required();
    type.Field("subcategoryTitles", &DressingPopUp::subcategoryTitles);
    type.Field("subCategoryIcons", &DressingPopUp::subCategoryIcons);
    type.Field("SubCategories", &DressingPopUp::SubCategories).Required();
    type.Field("normalMask", &DressingPopUp::normalMask).Required();
    type.Field("subMask", &DressingPopUp::subMask).Required();
    type.Field("displaysTypes", &DressingPopUp::displaysTypes).Required();
    type.Field("displaySkins", &DressingPopUp::displaySkins);
    type.Field("subCategorySelected", &DressingPopUp::subCategorySelected).Required();
    type.Field("subCategoryUnselected", &DressingPopUp::subCategoryUnselected).Required();
    type.Field("particlesVFX", &DressingPopUp::particlesVFX).Required();
    type.Field("animVFX", &DressingPopUp::animVFX).Required();
    type.Method("ChangeSubCategory", &DressingPopUp::ChangeSubCategory);
    type.Method("SetSkins", &DressingPopUp::SetSkins);
}

void DressingPopUp::Awake() {
    ModalWithClosePopup::Awake();
    for (int index = 0; index < std::ssize(displaysTypes); ++index) {
        displaysTypes[index].Disable();
        // The lambda captures index by value, so each button keeps its own number after the loop
        // has moved on.
        displaysTypes[index].button->onClick.Add(this, [this, index] { ChooseCategory(index); });
    }
    AcceptButton()->onClick.Add(this, &DressingPopUp::DisableButtons);
    // The event is static, so it needs to be joined just once and also covers cells made later.
    DressingItem::onUpdateItem->Add(this, &DressingPopUp::onSelectItem);
}

void DressingPopUp::Open() {
    ModalWithClosePopup::Open();
    Dressing().UpdateMyInventory();
    InputName->SetText(MirelGameManager::UserCharactersManager()->PlayerAvatarData().MyName());
    Dressing().WearSavedLook(*characterDisplay);
    // Taken after the saved look is on the preview, so ReportFirstChange compares the accepted
    // look with the one the player started from.
    initDressPersonalization = characterDisplay->DressPersonalization();
}

// The grid is filled once the opening animation is over. It lists currentCategory, which is the
// first category until another has been chosen.
void DressingPopUp::OnOpenAnimationEnds() {
    ModalWithClosePopup::OnOpenAnimationEnds();
    SetContent(currentCategory);
}

// Fits the fixed row of buttons to the group. Buttons beyond the group are hidden and keep their
// old category, and categories beyond the row get no button.
void DressingPopUp::UpdateCategories(const std::vector<SubCategoryDressing>& categories) {
    for (size_t index = 0; index < displaysTypes.size(); ++index) {
        DressDataDisplayType& tab = displaysTypes[index];
        tab.button->SetActive(index < categories.size());
        if (tab.divider) {
            // A divider stands only between two shown buttons: with three categories, the dividers
            // of buttons 0 and 1 are shown and that of button 2 is not.
            tab.divider->SetActive(index + 1 < categories.size());
        }
        if (index < categories.size()) {
            tab.ChangeCategory(categories[index]);
        }
    }
    // Back to the first sub-tab before listing, or the new group would open on the side chosen in
    // the old one.
    resetSubCategory();
    SetContent(0);
    PlaySound(SFX_ChangeCategory);
}

void DressingPopUp::ChooseCategory(int index) {
    resetSubCategory();
    SetContent(index);
    PlaySound(SFX_ChangeTap);
}

void DressingPopUp::ChangeSubCategory(bool right) {
    ShowSubCategory(right);
    SetContent(currentCategory);
    PlaySound(SFX_ChangeCategory);
}

// The bool doubles as an index: false is entry 0, the category's own list, and true is entry 1,
// its second list. Both vectors need two nodes, as at() throws on a missing one.
void DressingPopUp::ShowSubCategory(bool right) {
    subCategory = right;
    for (const bool side : {false, true}) {
        subCategorySelected.at(side)->SetActive(side == right);
        subCategoryUnselected.at(side)->SetActive(side != right);
    }
}

void DressingPopUp::SwitchSelected(int index) {
    for (int each = 0; each < std::ssize(displaysTypes); ++each) {
        if (each == index) {
            displaysTypes[each].Enable();
        } else {
            displaysTypes[each].Disable();
        }
    }
}

// Each change of the grid ends here. The index must be zero or more; one past the last button
// leaves the grid empty and no button selected.
void DressingPopUp::SetContent(int index) {
    currentCategory = index;
    // Released before the listing, so that TakeCell finds these cells free instead of making new
    // ones.
    DesactiveAllDressing();
    SwitchSelected(index);
    if (index >= std::ssize(displaysTypes)) {
        return;
    }
    ShowSubTabs(displaysTypes[index].category);
    ListDresses(displaysTypes[index].category);
    // The layout is rebuilt before scrolling, so the scroll view works with the size of the new
    // content.
    engine::Layout::Rebuild(*contentItemsLefts);
    contentItemsLefts->GetComponentInParent<engine::ScrollView>()->ScrollToStart();
}

// A category with sub-tabs swaps normalMask for subMask. Titles and icons are set even while the
// tabs are hidden.
void DressingPopUp::ShowSubTabs(const SubCategoryDressing& category) {
    SubCategories->SetActive(category.subCategory);
    subMask->SetActive(category.subCategory);
    normalMask->SetActive(!category.subCategory);
    for (const auto title : subcategoryTitles) {
        title->SetText(Localization::Get(category.categoryKey));
    }
    for (const auto icon : subCategoryIcons) {
        icon->SetPicture(category.icon);
    }
}

void DressingPopUp::ListDresses(const SubCategoryDressing& category) {
    // The flag alone is not enough, since a category without sub-tabs has no second list.
    const bool rightTab = subCategory && category.subCategory;
    // The store replaces the mask on the first tab only. With a store, mask 4 and subCategoryMask
    // 7, the first tab lists by store and the second lists by mask 7.
    const bool byStore = !rightTab && category.store;
    const int mask = rightTab ? category.subCategoryMask : category.mask;
    const auto bare =
        byStore ? Dressing().GettOffDressByStore(*category.store) : Dressing().GetOffDress(mask);
    const auto owned =
        byStore ? Dressing().GetMyDressingsByStore(*category.store) : Dressing().GetMyDressings(mask);
    // Added first so that it leads the grid, because AddCell appends.
    if (bare) {
        AddCell(bare, category.isColor, category.canRemove);
    }
    for (const Ref<DressData> dress : owned) {
        // The bare dress may also be among the owned ones and must not get a second cell.
        if (dress != bare) {
            AddCell(dress, rightTab ? category.subCategoryColor : category.isColor, false);
        }
    }
}

void DressingPopUp::AddCell(Ref<DressData> dress, bool isColor, bool canRemove) {
    const Ref<DressingItem> cell = TakeCell(isColor);
    cell->SetDressing(dress, characterDisplay, canRemove);
    cell->SetSFX(SFX_ChangeCloth);
    // The two kinds of cell were made at different times, so their old order says nothing.
    cell->GetNode().SetAsLastSibling();
    Log::Info("Added : {}", dress->DataName());
}

// Returns the first free cell of the wanted kind, or makes one under the grid and keeps it. Each
// kind has its own cache and prefab, so a cell never changes kind. Listing 12 dresses of one kind,
// then 5, then 12 again makes 12 cells in all. The caller must activate the cell before the next
// call, or the same one is handed out twice; SetDressing does so.
Ref<DressingItem> DressingPopUp::TakeCell(bool isColor) {
    auto& cache = isColor ? cacheItemsColor : cacheItems;
    const auto free = std::ranges::find_if(cache, [](Ref<DressingItem> cell) { return !cell->IsActive(); });
    if (free != cache.end()) {
        return *free;
    }
    return cache.emplace_back(engine::Instantiate(isColor ? dressingColor : dressingItem, contentItemsLefts));
}

// Matches the order of listing because TakeCell searches from the front after all cells were
// released. Colour cells are not counted.
Ref<DressingItem> DressingPopUp::GetDressingItem(int index) const {
    return index >= 0 && index < std::ssize(cacheItems) ? cacheItems[index] : nullptr;
}

void DressingPopUp::DesactiveAllDressing() {
    for (const auto cell :
         contentItemsLefts->GetComponentsInChildren<DressingItem>(engine::Inactive::Include)) {
        cell->DesactiveDisplay();
    }
}

void DressingPopUp::SetSkins() {
    const DressList skins = Dressing().GetMyDressings(skinMask);
    // The shorter list decides: six owned skins and four cells show the first four skins, while
    // spare cells stay as they are.
    for (size_t index = 0; index < std::min(skins.size(), displaySkins.size()); ++index) {
        displaySkins[index]->SetDressing(skins[index], characterDisplay, false);
        displaySkins[index]->SetSFX(SFX_ChangeCloth);
    }
}

// Plays the first effect whose masks contain this one, or the first of the list when none does.
// The list must therefore hold at least one effect.
void DressingPopUp::onSelectItem(int mask) {
    const auto fitting = std::ranges::find_if(particlesVFX, [mask](const DressingVFX& effect) {
        return std::ranges::count(effect.masking, mask) > 0;
    });
    animVFX->SetTrigger("bounce");
    (fitting == particlesVFX.end() ? particlesVFX.at(0) : *fitting).particle->Play();
}

void DressingPopUp::DisableButtons() {
    DesactiveAllDressing();
    // These cells are fixed fields rather than cached ones, so they are released on their own.
    for (const auto cell : displaySkins) {
        cell->DesactiveDisplay();
    }
}

void DressingPopUp::OnAcceptButton() {
    // Blanks around a name are a slip of the finger, and blanks alone are no name.
    const std::string name = engine::Trim(InputName->GetText());
    // Leaves before the base class accepts, so neither name nor look is saved.
    if (name.empty()) {
        PlaySound(SFX_Error);
        return;
    }
    ModalWithClosePopup::OnAcceptButton();
    PlaySound(SFX_Accept);
    UserCharactersManager& characters = *MirelGameManager::UserCharactersManager();
    if (name != characters.PlayerAvatarData().MyName()) {
        characters.PlayerAvatarData().ChangeName(name);
    }
    // Saved before the avatar loads, so that the avatar picks up the new look.
    characterDisplay->SavePersonalization();
    if (const auto avatar = characters.PlayerAvatar()) {
        avatar->LoadPersonalization();
    }
    ReportFirstChange();
}

// Compares the two looks place by place and reports the first new dress that differs. From A, B, C
// to A, D, E it sends D alone. If one list is merely the start of the other, no pair differs and
// nothing is sent.
void DressingPopUp::ReportFirstChange() const {
    const DressList& worn = characterDisplay->DressPersonalization();
    const auto [before, now] = std::ranges::mismatch(initDressPersonalization, worn);
    if (before != initDressPersonalization.end() && now != worn.end()) {
        QoAnalytics::Send("Character_Dressed", {{"DressName", (*now)->DataName()}});
    }
}

// Needs at least three category buttons, as at() throws otherwise, and a marker on the third.
// ReturnJacketItemNormal undoes both steps.
void DressingPopUp::ChangeCanvasOrderJacketItem() {
    const DressDataDisplayType& tab = displaysTypes.at(tutorialCategory);
    LiftOverUI(tab.button->GetNode(), liftedOrder);
    tab.extraTutSelect->SetActive(true);
}

void DressingPopUp::ReturnJacketItemNormal() {
    const DressDataDisplayType& tab = displaysTypes.at(tutorialCategory);
    ReturnToNormalOrder(tab.button->GetNode());
    tab.extraTutSelect->SetActive(false);
}

void DressingPopUp::ChangeCanvasBackButton() {
    LiftOverUI(AcceptButton()->GetNode(), liftedOrder);
}

} // namespace trovelle
