#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

class ItemUnlockDisplay;

/// One answer of a survey, with the faces of a few neighbours who chose it.
class FacePlaceSurveyOption : public Component {
public:
    void SetOptionInfo(const std::string& textKey, Ref<engine::Picture> icon, Callback<> select);
    /// Shows furniture or a dress in place of the icon.
    void SetItemIcon(const std::string& inventoryID, bool isDecoration);
    void SetOptionSelected(bool selected);
    /// For the moment of choosing.
    void Celebrate() { particle->SetActive(true); }

private:
    void DrawFaces() const;

    Ref<Node> selectedObject;
    Ref<Node> unselectedObject;
    std::vector<Ref<engine::Text>> textElements;
    Ref<ItemUnlockDisplay> itemDisplay;
    std::vector<Ref<engine::Image>> randomCharacters;
    Ref<Node> particle;
    Ref<engine::Button> button;

    DESCRIBED(FacePlaceSurveyOption);
};

} // namespace trovelle
