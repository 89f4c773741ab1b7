#include "engine/Describe.hpp"
#include "engine/flowchart/Condition.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/dressing/wardrobe/DressingItem.hpp"
#include "game/neighbours/avatar/PlayerAvatarData.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/screens/FirstLookPopup.hpp"

namespace trovelle {
namespace {

/// Set once the player has accepted a new look here, after which the offer of one would only nag.
const PersistentVariable<bool> newLookTaken("Dressing:NewLookTaken");

} // namespace

/// A row of cells for the player's clothes of one kind.
struct DisplayTutorialDress {
    Ref<Node> dresssingsItems;
    int mask = 0;

    DESCRIBED(DisplayTutorialDress);
};

DESCRIBE(DisplayTutorialDress) {
    type.Field("dresssingsItems", &DisplayTutorialDress::dresssingsItems).Required();
    type.Field("mask", &DisplayTutorialDress::mask);
}

/// A one-page screen for the avatar's name and first clothes.
class TutorialDressingPopUp : public FirstLookPopup {
    void Start() override {
        FirstLookPopup::Start();
        onAccept.Add(this, [] { newLookTaken.SetValue(true); });
        const auto wardrobe = MirelGameManager::DressingDatabaseManager();
        wardrobe->UpdateMyInventory();
        wardrobe->WearSavedLook(*characterDisplay);
        InputName->SetText(ProposedName());
        for (const DisplayTutorialDress& group : displaysDress) {
            SetContent(group.dresssingsItems->GetComponentsInChildren<DressingItem>(), group.mask);
        }
    }

    /// A player who already has a name keeps it when they accept without looking at the field.
    std::string ProposedName() const {
        const PlayerAvatarData& avatar = PlayerAvatarDragController::AvatarData();
        return avatar.HasName() ? avatar.MyName() : Localization::Get(LocalizedNameKey);
    }

    void SetContent(const std::vector<Ref<DressingItem>>& cells, int mask) const {
        const auto owned = MirelGameManager::DressingDatabaseManager()->GetMyDressings(mask);
        for (size_t i = 0; i < std::min(cells.size(), owned.size()); ++i) {
            cells[i]->SetDressing(owned[i], characterDisplay, false);
            cells[i]->SetSFX(SFX_ChangeCloth);
        }
    }

    std::string SFX_ChangeCloth;
    std::string LocalizedNameKey;
    std::vector<DisplayTutorialDress> displaysDress;

    DESCRIBED(TutorialDressingPopUp);
};

DESCRIBE(TutorialDressingPopUp, FirstLookPopup) {
    type.Field("SFX_ChangeCloth", &TutorialDressingPopUp::SFX_ChangeCloth).Names(engine::AssetKind::Sound);
    type.Field("LocalizedNameKey", &TutorialDressingPopUp::LocalizedNameKey).Names(engine::AssetKind::Text);
    type.Field("displaysDress", &TutorialDressingPopUp::displaysDress);
}

/// Whether the player has ever accepted the one-page dressing, so that a conversation offers it only until
/// then.
class NewLookTaken : public engine::Condition {
    bool EvaluateCondition() override { return newLookTaken.Value(); }

    DESCRIBED(NewLookTaken);
};

DESCRIBE(NewLookTaken, engine::Condition) {}

} // namespace trovelle
