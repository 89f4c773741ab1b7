#pragma once

#include "game/dressing/data/DressData.hpp"
#include "game/dressing/wardrobe/DressingCategory.hpp"
#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace engine {
class Animator;
class ParticleSystem;
class Text;
class TextField;
} // namespace engine

namespace trovelle {

class DressCharacter;
class DressingItem;

/// The effect that greets a dress with one of these target masks.
struct DressingVFX {
    Ref<engine::ParticleSystem> particle;
    std::vector<int> masking;

    DESCRIBED(DressingVFX);
};

/// The wardrobe. The player dresses and names a preview, and the avatar follows only when they accept.
class DressingPopUp : public ModalWithClosePopup {
public:
    const std::vector<DressDataDisplayType>& DisplaysTypes() const { return displaysTypes; }
    Ref<engine::Button> AcceptButton() const { return acceptButton; }

    /// Shows a group's categories and lists the first.
    void UpdateCategories(const std::vector<SubCategoryDressing>& categories);
    void SetContent(int index);
    void ChangeSubCategory(bool right);
    void SetSkins();
    /// The normal cell at that place of the grid; empty when there are fewer.
    Ref<DressingItem> GetDressingItem(int index) const;

    // The dressing tutorial lifts these over its overlay.
    void ChangeCanvasOrderJacketItem();
    void ReturnJacketItemNormal();
    void ChangeCanvasBackButton();

    void Open() override;
    void OnOpenAnimationEnds() override;
    void OnAcceptButton() override;

private:
    void Awake() override;
    void ChooseCategory(int index);
    void ShowSubCategory(bool right);
    void resetSubCategory() { ShowSubCategory(false); }
    void SwitchSelected(int index);
    void ShowSubTabs(const SubCategoryDressing& category);
    void ListDresses(const SubCategoryDressing& category);
    void AddCell(Ref<DressData> dress, bool isColor, bool canRemove);
    Ref<DressingItem> TakeCell(bool isColor);
    void DesactiveAllDressing();
    void DisableButtons();
    void onSelectItem(int mask);
    void ReportFirstChange() const;

    std::string SFX_ChangeCloth;
    std::string SFX_ChangeTap;
    std::string SFX_Error;
    std::string SFX_Accept;
    std::string SFX_ChangeCategory;
    Ref<Node> contentItemsLefts;
    Ref<DressingItem> dressingItem;
    Ref<DressingItem> dressingColor;
    Ref<DressCharacter> characterDisplay;
    Ref<engine::TextField> InputName;
    std::vector<Ref<engine::Text>> subcategoryTitles;
    std::vector<Ref<engine::Image>> subCategoryIcons;
    Ref<Node> SubCategories;
    Ref<Node> normalMask;
    Ref<Node> subMask;
    std::vector<DressDataDisplayType> displaysTypes;
    std::vector<Ref<DressingItem>> displaySkins;
    std::vector<Ref<Node>> subCategorySelected;
    std::vector<Ref<Node>> subCategoryUnselected;
    std::vector<DressingVFX> particlesVFX;
    Ref<engine::Animator> animVFX;

    DressList initDressPersonalization;
    std::vector<Ref<DressingItem>> cacheItems;
    std::vector<Ref<DressingItem>> cacheItemsColor;
    bool subCategory = false;
    int currentCategory = 0;

    DESCRIBED(DressingPopUp);
};

} // namespace trovelle
