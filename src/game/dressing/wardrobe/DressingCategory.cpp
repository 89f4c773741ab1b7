/*
 * Binds the two wardrobe category records to their data fields and switches a category button's
 * look. The button holds its own copy of the category it was last given, so the wardrobe later
 * reads masks, icon and store from the button itself. Which button is selected is not stored here,
 * just shown by a pair of nodes.
 */
#include "game/dressing/wardrobe/DressingCategory.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/trading/NStoreObject.hpp"

namespace trovelle {

DESCRIBE(SubCategoryDressing) {
    type.Field("mask", &SubCategoryDressing::mask);
    type.Field("isColor", &SubCategoryDressing::isColor);
    type.Field("canRemove", &SubCategoryDressing::canRemove);
    type.Field("categoryKey", &SubCategoryDressing::categoryKey).Required().Names(engine::AssetKind::Text);
    type.Field("subCategory", &SubCategoryDressing::subCategory);
    type.Field("subCategoryMask", &SubCategoryDressing::subCategoryMask);
    type.Field("subCategoryColor", &SubCategoryDressing::subCategoryColor);
    type.Field("icon", &SubCategoryDressing::icon).Required();
    type.Field("store", &SubCategoryDressing::store);
}

DESCRIBE(DressDataDisplayType) {
    type.Field("button", &DressDataDisplayType::button).Required();
    type.Field("selected", &DressDataDisplayType::selected).Required();
    type.Field("unSelected", &DressDataDisplayType::unSelected).Required();
    type.Field("divider", &DressDataDisplayType::divider);
    type.Field("extraTutSelect", &DressDataDisplayType::extraTutSelect);
    type.Field("iconCategory", &DressDataDisplayType::iconCategory);
}

// The copy is taken first and the images are painted from it, so data and icons agree. With no
// images just the data changes, and the selected look stays as it was.
void DressDataDisplayType::ChangeCategory(const SubCategoryDressing& newCategory) {
    category = newCategory;
    for (const auto image : iconCategory) {
        image->SetPicture(category.icon);
    }
}

void DressDataDisplayType::Enable() const {
    selected->SetActive(true);
    unSelected->SetActive(false);
}

void DressDataDisplayType::Disable() const {
    selected->SetActive(false);
    unSelected->SetActive(true);
}

} // namespace trovelle
