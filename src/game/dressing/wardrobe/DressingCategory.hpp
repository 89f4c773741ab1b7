#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class Image;
class Picture;
} // namespace engine

namespace trovelle {

class NStoreObject;

/// One category of the wardrobe: what it lists, and what its second sub-tab lists if it has sub-tabs.
struct SubCategoryDressing {
    int mask = 0;
    bool isColor = false;
    /// Its bare dress is shown as the sign for taking off.
    bool canRemove = false;
    std::string categoryKey;
    bool subCategory = false;
    int subCategoryMask = 0;
    bool subCategoryColor = false;
    Ref<engine::Picture> icon;
    /// When given, the category lists what the player owns of this store instead of its mask.
    Ref<NStoreObject> store;

    DESCRIBED(SubCategoryDressing);
};

/// One of the wardrobe's category buttons. What it stands for changes with the chosen group.
struct DressDataDisplayType {
    void ChangeCategory(const SubCategoryDressing& newCategory);
    void Enable() const;
    void Disable() const;

    SubCategoryDressing category;
    Ref<engine::Button> button;
    Ref<Node> selected;
    Ref<Node> unSelected;
    Ref<Node> divider;
    /// The tutorial's marker.
    Ref<Node> extraTutSelect;
    std::vector<Ref<engine::Image>> iconCategory;

    DESCRIBED(DressDataDisplayType);
};

} // namespace trovelle
