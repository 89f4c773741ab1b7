#pragma once

#include "game/dialogue/say/ZeltSayDialog.hpp"

namespace trovelle {

class DressCharacter;
class DressVisualData;
struct DressVisualPersonalization;
class ItemUnlockDisplay;
class PetData;

/// The neighbours' say dialog: the speaker stands beside the line, and can hold up an item or a clue.
class MirelSayDialog : public ZeltSayDialog {
public:
    void Say(engine::SpokenLine line) override;
    void SetCharacter(Ref<engine::Character> character) override;

    void SetupDressCharacter(const std::string& neighborID, Ref<DressVisualData> look);
    void SetUpPrersonalization(const DressVisualPersonalization& personalization);
    void SetPetCharacter(const PetData& pet);
    /// Without a state, the figure talks for as long as the line is typed.
    void PlayCharacterAnimation(std::string_view state);
    void SetTriggerCharacterAnimation(std::string_view trigger);

    void ShowItem(int inventoryID);
    void ShowPet(const PetData& pet);
    void HideItem();
    void ToggleCluePictrue(bool shown);

private:
    void Awake() override;
    void OnDisable() override { isActive = false; }
    void ShowNameColor(Color color) override;
    void StopTalking();
    void ShowSpeaker(bool shown);
    Ref<engine::Animator> CharacterAnim() const;

    Ref<DressCharacter> dressCharacter;
    /// The disc behind the speaker.
    Ref<engine::Image> halo;
    /// A soft light behind the speaker, under the plate, that hides whatever of the world lies where the
    /// figure's head rises above the disc: a lamp or a roof there reads as part of the speaker.
    Ref<Node> backdrop;
    Ref<ItemUnlockDisplay> itemDisplay;
    Ref<Node> itemContainer;
    Ref<Node> cluePicture;
    int nakedID = 100010001;
    int removeSetID = 100010023;

    /// Whose look the figure wears.
    std::string neighbordID;
    /// A line has been said since the window appeared.
    bool isActive = false;

    DESCRIBED(MirelSayDialog);
};

} // namespace trovelle
